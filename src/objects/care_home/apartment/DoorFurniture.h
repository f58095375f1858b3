#pragma once

#include <vector>

#include "core/sound/AudioObject.h"
#include "objects/library/doors/IOAnimatedDoor.h"

namespace lumo {
class AudioSource;
class ParticleSystem;
}  // namespace lumo

namespace lumo::core {
class IEBed;
}  // namespace lumo::core

namespace lumo::library {
class IOBasket;
}  // namespace lumo::library

namespace lumo::apartment {

/// A washing machine whose round door is what the child taps. Shut on laundry, it washes a second later, and goes on
/// washing until the door is opened again. Its taps also reach whatever lies beneath.
class WashingMachine : public library::IOAnimatedDoor {
  LUMO_COMPONENT(WashingMachine, IOAnimatedDoor, wheel, basket, foam, sound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Routine WashClothes();
  Routine StopParticleSystem();
  void EnableSound();
  void DisableSound() const;

  Ref<Animator> wheel;  // the drum: "anim0" still, "anim1" spinning
  Ref<library::IOBasket> basket;
  Ref<ParticleSystem> foam;
  core::AudioObject sound;
  Ref<AudioSource> audioSc;

 private:
  void SetFoam(float rate) const;

  RoutineHandle cor;
};

/// Pours while it is carried over a washing machine.
class Detergent_Apt : public core::IOSimple {
  LUMO_COMPONENT(Detergent_Apt, IOSimple, anim)

 public:
  void Init() override;
  bool OnHoverEnter(core::IEntity& interactor) override;
  bool OnHover(core::IEntity& interactor) override;
  void OnHoverExit(core::IEntity& interactor) override;

  Ref<Animator> anim;
};

/// An outer door that will not shut while any of its inner doors is open.
class MultipleDoors : public library::IOAnimatedDoor {
  LUMO_COMPONENT(MultipleDoors, IOAnimatedDoor, insidedoors)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  std::vector<Ref<library::IOAnimatedDoor>> insidedoors;
  bool alldoorclosed = true;
};

/// A bed that folds away into the wall, unless somebody lies in it.
class IOBedStorage : public library::IOAnimatedDoor {
  LUMO_COMPONENT(IOBedStorage, IOAnimatedDoor, bed)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  std::vector<Ref<core::IEBed>> bed;
  bool characterpresent = false;

 private:
  bool AnyoneInBed() const;
};

}  // namespace lumo::apartment
