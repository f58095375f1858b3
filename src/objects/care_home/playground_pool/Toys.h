#pragma once

#include "core/entities/IOSimpleTap.h"
#include "objects/library/balls/IOBall.h"

namespace lumo {
class Animator;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::library {
class AnimatedToy;
}

namespace lumo::care_home {

/// A toy car: its headlight shines while it moves, it turns to face the way it goes, and it puffs a little smoke
/// at most every fifth of a second.
class IOToyCar : public core::IObject {
  LUMO_COMPONENT(IOToyCar, IObject, isPointingRight, smoke, smokePoint, headLight)

 public:
  void Init() override;
  void IUpdate() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  void OnReleased() override;

  static constexpr float kPuffInterval = 0.2F;  // seconds
  static constexpr float kPuffLife = 1;

  /// Seconds since the last puff, or -1 before the first.
  float SincePuff() const { return interval; }

  bool isPointingRight = true;
  Template<> smoke;
  Vec3 smokePoint{0};  // the exhaust, from the car's origin
  Ref<Node> headLight;

 private:
  void CarSmokeAnimation(int dir);

  Vec3 smokePos{0};
  float interval = -1;
};

/// A toy piece that settles into the outline of the same number and plays there. Once in, it stays.
class IOSpecialToy : public core::IOSimple {
  LUMO_COMPONENT(IOSpecialToy, IOSimple, toy_number, anim, picksound, dropsound)

 public:
  void Init() override;
  bool OnHandleInteractor(IEntity& interactor) override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  void PlayPickSound() override {}

  /// The outline it has settled into, if any.
  Ref<library::AnimatedToy> LockedInto() const { return toy; }

  int toy_number = 0;
  Ref<Animator> anim;
  Sound picksound;
  Sound dropsound;

 private:
  Sound sound1;
  Sound sound2;
  Ref<library::AnimatedToy> animtoy;  // the last outline it was let go over
  Ref<library::AnimatedToy> toy;
  Ref<SpriteRenderer> toypos;
};

/// A party cracker, thrown like a ball, that bursts into confetti the first time it lands.
class IOCracker : public library::IOBall {
  LUMO_COMPONENT(IOCracker, IOBall, burstEffect, throweffect)

 public:
  void Init() override;
  void BurstOnCollide();

  Template<> burstEffect;
  Template<> throweffect;
};

/// A cradle of swinging balls, which a tap sets going; its clip clicks at each knock.
class IONewtonCradleToy : public core::IOSimpleTap {
  LUMO_COMPONENT(IONewtonCradleToy, IOSimpleTap, toySound, PlayAudio)

 public:
  void Init() override;
  void PlayAudio();

  Sound toySound;
};

}  // namespace lumo::care_home
