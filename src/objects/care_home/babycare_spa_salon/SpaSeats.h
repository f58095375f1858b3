#pragma once

#include "core/entities/IOSimple.h"
#include "core/sound/AudioObject.h"
#include "objects/library/seats/IOChair.h"

namespace lumo {
class Animator;
class AudioSource;
class ParticleSystem;
}  // namespace lumo

namespace lumo::care_home {

/// A seat over a foot bath whose fish come to nibble while somebody sits on it.
class IOSpaChair : public library::IOChair {
  LUMO_COMPONENT(IOSpaChair, IOChair, fish)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& removed) override;

  Ref<Node> fish;

 private:
  Ref<Animator> anim;
};

/// A massage seat that hums and shakes its sitter while it is taken.
class IOAnimatedChair : public library::IOChair {
  LUMO_COMPONENT(IOAnimatedChair, IOChair, anim, VibrationSound, parent_Transform)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& removed) override;
  void VibratingSound();

  Ref<Animator> anim;  // else its own
  core::AudioObject VibrationSound;
  Ref<Node> parent_Transform;  // the shaking part, which a character sits on

 private:
  Ref<AudioSource> audioS;
};

/// A shower cabin that runs while somebody stands in it.
class IOBathroom : public core::IObject {
  LUMO_COMPONENT(IOBathroom, IObject, restPoint, shower, audioSource)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildAttached(IEntity& attached) override;
  void OnChildRemoved(IEntity& removed) override;

  bool IsRunning() const;

  Vec3 restPoint{0, 0, -0.1F};
  Ref<ParticleSystem> shower;
  Ref<AudioSource> audioSource;
  Ref<IObject> child;  // who stands in it
};

/// A brush that lathers whoever it is rubbed on.
class IOBodybrush : public core::IOSimple {
  LUMO_COMPONENT(IOBodybrush, IOSimple, foam)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;

  Ref<Node> foam;
};

/// A sealed face mask: a tap tears it open into a sheet for the face.
class IOFaceMaskPacket : public core::IOSimple {
  LUMO_COMPONENT(IOFaceMaskPacket, IOSimple, faceSheet)

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Template<IObject> faceSheet;

 private:
  Routine StartOpening();

  RoutineHandle opening;
  bool heldAtTouch = false;  // a tap lifts it out of the hand before it is told
};

/// A cream or a spray that puffs while it is held to its part of a character. It changes nothing on them.
class IOBeautyProduct : public core::IOSimple {
  LUMO_COMPONENT(IOBeautyProduct, IOSimple, animator, particles, fromRotate, toRotate, spraySound, isLoop)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;

  Ref<Animator> animator;
  Ref<ParticleSystem> particles;
  float fromRotate = 0;  // degrees, at rest
  float toRotate = 0;    // degrees, at work
  Sound spraySound;
  bool isLoop = false;

 protected:
  /// The part of a character that it works on.
  virtual bool IsPartner(const IEntity& /*interactor*/) const { return false; }

 private:
  Quat fromRotation = kNoRotation;
  Quat toRotation = kNoRotation;
  Ref<AudioSource> audioS;
};

/// Held to a mouth.
class IOFaceProducts : public IOBeautyProduct {
  LUMO_COMPONENT(IOFaceProducts, IOBeautyProduct)

 public:
  void Init() override;

 protected:
  bool IsPartner(const IEntity& interactor) const override;
};

/// Held to hair.
class IOHairProducts : public IOBeautyProduct {
  LUMO_COMPONENT(IOHairProducts, IOBeautyProduct)

 public:
  void Init() override;

 protected:
  bool IsPartner(const IEntity& interactor) const override;
};

}  // namespace lumo::care_home
