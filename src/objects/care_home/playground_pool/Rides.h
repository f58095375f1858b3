#pragma once

#include "core/entities/IObject.h"
#include "core/sound/AudioObject.h"

namespace lumo {
class Animator;
class AudioSource;
}  // namespace lumo

namespace lumo::library {
class IOChair;
}

namespace lumo::care_home {

/// A see-saw with a seat at each end: one rider tips it to their side, two make it rock. It keeps what sits on its
/// seats.
class IOSeeSaw : public core::IObject {
  LUMO_COMPONENT(IOSeeSaw, IObject, leftAngle, rightAngle, leftChair, rightChair, squeakSound,
                 parts(GetNode, "children"))

 public:
  void Init() override;

  /// Its present tilt, in degrees either way.
  float TiltAngle() const;

  /// How many seats are taken.
  int Riders() const;

  float leftAngle = 0;  // degrees, with the left end down
  float rightAngle = 0;
  Ref<library::IOChair> leftChair;
  Ref<library::IOChair> rightChair;
  Sound squeakSound;

 private:
  void OnCharacterAttachedToSeeSaw();
  void OnCharacterRemovedFromSeeSaw();
  Routine TriggerSeeSawAction();
  Routine TriggerSeeSawOneSide();

  RoutineHandle tilt;
};

/// A swing that swings and creaks while somebody sits on it. Its seat takes riders only: a rider's picture goes under
/// the swinging part, where nothing else would be kept.
class IOSwing : public core::IObject {
  LUMO_COMPONENT(IOSwing, IObject, chair, anim, VibrationSound, parent_Transform)

 public:
  void Init() override;

  bool IsSwinging() const;

  Ref<library::IOChair> chair;
  Ref<Animator> anim;  // else its own
  core::AudioObject VibrationSound;
  Ref<Node> parent_Transform;  // the swinging part

 private:
  void PlayAnimation(IObject& rider);
  void VibratingSound();
  void OnCharacterRemoved();

  Ref<AudioSource> audioS;
};

}  // namespace lumo::care_home
