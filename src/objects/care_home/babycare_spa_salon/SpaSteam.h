#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "objects/care_home/playground_pool/IOSwimmingPool.h"
#include "objects/library/containers/IOBasket.h"

namespace lumo {
class Animator;
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::library {
class IOCurtain;
}

namespace lumo::care_home {

/// A sauna stove: what is thrown on it sizzles away in a puff of steam, and the steam dies down when the water bucket
/// is held over it or the curtain beside it is moved.
class IOCharcoalMachine : public core::IObject {
  LUMO_COMPONENT(IOCharcoalMachine, IObject, particle, curtain, sizzleSound)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;

  /// A puff: the steam grows at once, and after a while falls back.
  void Emission();

  /// Falls back to the resting steam, or to none while the curtain is open.
  void StopEmission();

  /// The rate that the steam falls back to after a puff.
  float RestingRate() const { return initialEmittedParticles; }

  Ref<ParticleSystem> particle;  // the steam; else the first one at or below the stove
  Ref<library::IOCurtain> curtain;
  Sound sizzleSound;

 private:
  void CurtainMoved();
  float Rate() const;
  void SetRate(float rate) const;
  Routine IncreaseEmissionRate(float rate);
  Routine DecreaseEmissionRate(float rate);
  Routine StopEmissionRate(float rate);

  float initialEmittedParticles = 0;
  float constantParticles = 0;  // the steam's rate at rest, as the stove was built
};

/// A bucket of water that calms the steam of the stove it is held over.
class IOBucket_Spa : public library::IOBasket {
  LUMO_COMPONENT(IOBucket_Spa, IOBasket)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
};

/// A spa tub, whose water takes the colour of the oil held over it.
class IESpaTub : public IOSwimmingPool {
  LUMO_COMPONENT(IESpaTub, IOSwimmingPool, waterSprites)

 public:
  void Init() override;

  /// Moves the water one step towards that colour.
  void ChangeColor(Color color);

  std::vector<Ref<SpriteRenderer>> waterSprites;
};

/// A bottle of scented oil: it drips while it is held over the stove or a tub, puffs the stove's steam and tints the
/// tub's water.
class IOEssentialOil : public core::IOSimple {
  LUMO_COMPONENT(IOEssentialOil, IOSimple, animator, waterColor, liquidDropSound, colorChangeChime)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;

  Ref<Animator> animator;  // else its own
  Color waterColor{1, 1, 1, 1};
  Sound liquidDropSound;
  Sound colorChangeChime;

 private:
  void StartDripping();
  Routine DripAfterAWhile();
  Routine ChangeWaterColor(Ref<IEntity> partner);

  Ref<AudioSource> audioS;
  RoutineHandle dripping;
};

/// A bottle that tips and pours while a finger holds it.
class IOSpaBottle : public core::IOSimple {
  LUMO_COMPONENT(IOSpaBottle, IOSimple, targetRotation, drop, animator, liquidDropSound)

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  float targetRotation = 0;  // degrees, while held
  Ref<Node> drop;            // what pours out
  Ref<Animator> animator;    // else the first at or below `drop`
  Sound liquidDropSound;

 private:
  Quat toRotation = kNoRotation;
  Ref<AudioSource> audioS;
};

}  // namespace lumo::care_home
