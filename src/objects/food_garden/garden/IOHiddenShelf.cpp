/*
 * Ties the door's state to the photo frame: 1 is open, 0 is shut. Hanging a frame starts a delayed
 * close, and taking it down opens the shelf at once.
 */
#include "objects/food_garden/garden/IOHiddenShelf.h"

#include "engine/scene/Define.h"

namespace lumo::garden {

using namespace core;

LUMO_DEFINE(IOHiddenShelf);
LUMO_DEFINE(IOPhotoFrame);

void IOHiddenShelf::Init() {
  IOAnimatedDoor::Init();
  id = ID::HIDDEN_SHELF;
}

bool IOHiddenShelf::OnHandleInteractee(IObject& interactee) {
  if (interactee.id != ID::PHOTO_FRAME || Hangs()) return false;
  Hold(interactee, restPoint);
  Restart(locking, ToggleLocker());
  return true;
}

Routine IOHiddenShelf::ToggleLocker() {
  co_await Seconds(kCloseAfter);
  // Taken down again meanwhile, it stays open.
  if (!Hangs()) co_return;
  currentState = 0;
  UpdateState();
}

// Reports the tap as handled without passing it to the base door, so tapping leaves the state
// alone.
bool IOHiddenShelf::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) { return true; }

void IOHiddenShelf::OnChildRemoved(IEntity& removed) {
  if (removed.id == ID::PHOTO_FRAME && removed.GetNode().Parent() != &GetNode()) {
    // A close still pending from the last hanging must not shut the shelf after the frame has come
    // down.
    locking.Stop();
    currentState = 1;
    UpdateState();
  }
  IOAnimatedDoor::OnChildRemoved(removed);
}

bool IOHiddenShelf::Hangs() const {
  for (const Ref<IObject>& held : HeldObjects()) {
    if (held->id == ID::PHOTO_FRAME) return true;
  }
  return false;
}

void IOPhotoFrame::Init() {
  IOSimple::Init();
  id = ID::PHOTO_FRAME;
  onReleaseFilter.AddInteractors({ID::HIDDEN_SHELF});
}

}  // namespace lumo::garden
