#include "objects/library/photos/IOPictureFrame.h"

#include "engine/scene/Define.h"

namespace lumo::library {

namespace ID = core::ID;

LUMO_DEFINE(IOPictureFrame);

void IOPictureFrame::Init() {
  id = ID::PICTURE_FRAME;
  onReleaseFilter.AddInteractors({ID::WALL, ID::GROUND, ID::TRASH});
}

/// Drags and lifts go only to the finger that was taken here.
Ref<core::IObject> IOPictureFrame::OnPointerDown(Vec2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IObject::OnPointerDown(worldPoint, pointerId);
}

}  // namespace lumo::library
