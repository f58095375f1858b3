#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/entities/IOSimpleTap.h"
#include "objects/library/doors/DoorParts.h"

namespace lumo::library {

/// A door or lid whose compartments are within reach only while it is open. Other objects work it by writing
/// `currentState` and calling UpdateState.
class IOAnimatedDoor : public core::IOSimpleTap {
  LUMO_COMPONENT(IOAnimatedDoor, core::IOSimpleTap, playAnotherAnimation, anotherAnim, Slots, openDoorTouchCollider,
                 closeDuration, openDuration, openDoorSound, closeDoorSound, idleAnimObj, stillObj, obstructHandle,
                 PlayDoorOpenSound, PlayDoorCloseSound, PlayIdleAnimationSound)

 public:
  void Init() override;
  bool OnObstructInteractee(IObject& interactee) override;
  void IUpdate() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  // For animation events.
  void PlayDoorOpenSound() { PlaySound(openDoorSound); }
  void PlayDoorCloseSound() { PlaySound(closeDoorSound); }
  void PlayIdleAnimationSound(const std::string& /*sound*/) {}

  bool playAnotherAnimation = false;
  Ref<Animator> anotherAnim;  // plays "anim0" at every tap
  std::vector<Ref<Node>> Slots;
  Ref<Collider> openDoorTouchCollider;
  Ref<Collider> closeDoorTouchCollider;
  float closeDuration = 0;  // seconds until the compartments are shut off
  float openDuration = 0;   // seconds until they are within reach
  Sound openDoorSound;
  Sound closeDoorSound;
  Ref<Node> idleAnimObj;       // shown while closed
  Ref<Node> stillObj;          // shown while open
  bool obstructHandle = true;  // the closed door stops what is dropped in front of it

 private:
  void ShowIdleObject(bool isShown) const;

  DoorSwing swing;
  RoutineHandle idleReturn;
  // What the compartments were last made to follow: the door's state, the tree and the room's objects then.
  std::optional<std::tuple<bool, std::uint64_t, std::uint64_t>> reachSettled;
};

/// A door that tells when it was tapped.
class IOCurtain : public IOAnimatedDoor {
  LUMO_COMPONENT(IOCurtain, IOAnimatedDoor)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Event<> OnStateChaned;
};

}  // namespace lumo::library
