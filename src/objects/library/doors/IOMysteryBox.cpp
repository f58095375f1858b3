/*
 * Swaps the box's touch shape as soon as the swing notices a new state, but shows or hides the
 * slots only once the swing is over, so the surprise stays visible while the box shuts.
 */
#include "objects/library/doors/IOMysteryBox.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(IOMysteryBox);

void IOMysteryBox::Init() {
  IOSimpleTap::Init();
  id = ID::MYSTERY_BOX;
  closeDoorTouchCollider = KeepClosedShape(*this);
}

void IOMysteryBox::IUpdate() {
  if (swing.Notice(currentState)) TakeShape(*this, currentState, closeDoorTouchCollider, openDoorTouchCollider);
  if (!swing.IsOver(closeDuration, openDuration)) return;
  for (const Ref<Node>& slot : Slots) {
    if (slot) slot->SetActive(currentState == kOpen);
  }
}

}  // namespace lumo::library
