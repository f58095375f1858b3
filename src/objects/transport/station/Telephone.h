#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo::station {

class IOTelePhoneBase;

/// A wall telephone's handset. It is pulled only within its area; held to a mouth it plays an announcement, one at a
/// time; let go, or carried out of its area in a hand, it slides back to its cradle and hangs up.
class IOTelePhone : public core::IObject {
  LUMO_COMPONENT(IOTelePhone, core::IObject, phoneArea, telePhoneBase, talkSound, pickSound, dropSound)

 public:
  void Init() override;
  void IUpdate() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  bool OnHoverEnter(core::IEntity& interactor) override;
  void OnReleased() override;
  void PlayPickSound() override;
  void PlayPhoneEndSound();

  bool IsTalking() const { return static_cast<bool>(talkRoutine); }

  Ref<Collider> phoneArea;  // where the handset may go; none lets it go anywhere
  Ref<IOTelePhoneBase> telePhoneBase;
  std::vector<Sound> talkSound;
  Sound pickSound;
  Sound dropSound;

 private:
  Routine PlayTalkSound();
  void HangUp(float step);
  bool InArea(Vec2 point) const;

  Vec3 returnPoint{0};  // in the cradle's space
  RoutineHandle talkRoutine;
};

/// The cradle: it takes its handset back, or one other small thing while the handset is off it.
class IOTelePhoneBase : public core::IObject {
  LUMO_COMPONENT(IOTelePhoneBase, core::IObject, restPoint)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildAttached(core::IEntity& child) override;
  void OnChildRemoved(core::IEntity& child) override;

  Ref<core::IObject> Held() const { return child; }

  Vec2 restPoint{0};

 private:
  Ref<core::IObject> child;
};

}  // namespace lumo::station
