#pragma once

#include "objects/library/doors/IOAnimatedDoor.h"

namespace lumo::garden {

/// A niche in the wall behind a photo frame: it opens when the frame is taken down, and shuts when it is hung back.
class IOHiddenShelf : public library::IOAnimatedDoor {
  LUMO_COMPONENT(IOHiddenShelf, library::IOAnimatedDoor, restPoint, holds(GetNode, "frame", Offered))

 public:
  static constexpr float kCloseAfter = 1;  // seconds after the frame is hung

  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnChildRemoved(IEntity& child) override;

  bool IsOpen() const { return currentState == 1; }

  Vec3 restPoint{0};  // where the frame hangs

 private:
  Routine ToggleLocker();
  bool Hangs() const;

  RoutineHandle locking;
};

/// A photo in a frame, which hangs on a hidden shelf.
class IOPhotoFrame : public core::IOSimple {
  LUMO_COMPONENT(IOPhotoFrame, core::IOSimple)

 public:
  void Init() override;
};

}  // namespace lumo::garden
