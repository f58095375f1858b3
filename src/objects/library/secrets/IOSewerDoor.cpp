/*
 * Puts a lock in front of the animated door and lets other objects drive it through SetTap.
 */
#include "objects/library/secrets/IOSewerDoor.h"

#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(IOSewerDoor);

bool IOSewerDoor::OnTap(Vec2 worldPoint, int pointerId) {
  // A locked door still reports the tap as handled.
  return !cantap || IOAnimatedDoor::OnTap(worldPoint, pointerId);
}

void IOSewerDoor::OnRestored() {
  currentState = 0;
  IOAnimatedDoor::OnRestored();
}

void IOSewerDoor::SetTap(bool tap) {
  cantap = tap;
  // Locking a door that is not in state 1 neither moves it nor makes a sound, so a puzzle can
  // report each failed attempt.
  if (tap || currentState == 1) {
    ++currentState;
    UpdateState();
    TapSound();
  }
  for (const Ref<Node>& slot : otherSlots) slot->SetActive(!tap);
}

}  // namespace lumo::library
