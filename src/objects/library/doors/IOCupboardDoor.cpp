/*
 * Changes a cupboard in two stages. UpdateState swaps the door nodes at once, and UpdateStateExt
 * follows with the inside, the touch shape and any sound for the look. The inner door at the end
 * works apart from this and returns to closed after each tap.
 */
#include "objects/library/doors/IOCupboardDoor.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "objects/library/doors/DoorParts.h"
#include "platform/AnalyticsManager.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(IOCupboardDoor);
LUMO_DEFINE(IOCupboardIndividualDoor);

void IOCupboardDoor::Init() {
  IOSimpleTap::Init();
  if (totalStates != 2) {
    platform::AnalyticsManager::LogError("Total States only 2 supported for this object but {0} states are supplied.",
                                         totalStates);
  }
  closeDoorTouchCollider = KeepClosedShape(*this);
}

bool IOCupboardDoor::OnTap(Vec2 worldPoint, int /*pointerId*/) {
  if (IsOnChild(worldPoint)) return true;
  ++currentState;
  // Ahead of the wrap, so that a closing door is heard only when it is shut.
  TapSound();
  UpdateState();
  return true;
}

void IOCupboardDoor::UpdateState() {
  if (totalStates > 0) currentState = std::max(0, currentState % totalStates);
  // The exchange yields the state before this change, which decides the wait below: delay after an
  // open door, otherwise 0.
  const bool wasOpen = std::exchange(isDoorOpen, currentState == kOpen);
  if (openDoor) openDoor->SetActive(isDoorOpen);
  if (closeDoor) closeDoor->SetActive(!isDoorOpen);
  // Of several quick changes, only the last one is carried out.
  pendingState.Stop();
  pendingState = After(wasOpen ? delay : 0, [this] { UpdateStateExt(); });
}

void IOCupboardDoor::UpdateStateExt() {
  ShowOnly(States, currentState);
  if (States.empty() && animator) {
    // A missing or empty trigger falls back to the animation numbered after the state, such as
    // "anim1" for open.
    if (currentState < std::ssize(tapTriggers) && !tapTriggers[currentState].empty()) {
      animator->SetTrigger(tapTriggers[currentState]);
    } else {
      animator->Play(fmt::format("anim{}", currentState));
    }
  }
  if (!States.empty() && currentState < std::ssize(tapSounds)) PlaySound(tapSounds[currentState].Key);
  TakeShape(*this, currentState, closeDoorTouchCollider, openDoorTouchCollider);
}

bool IOCupboardIndividualDoor::OnTap(Vec2 worldPoint, int pointerId) {
  const Ref<Node> above = GetNode().Find("../..");
  const Ref<IObject> cupboard = above ? above->Get<IObject>() : nullptr;
  // Tested before the base handles the tap, which may change the state.
  if (currentState == kClosed && cupboard) cupboard->TouchCollider().SetEnabled(true);
  IOSimpleTap::OnTap(worldPoint, pointerId);
  currentState = kClosed;
  return true;
}

}  // namespace lumo::library
