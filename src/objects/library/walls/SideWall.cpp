#include "objects/library/walls/SideWall.h"

#include "core/Utilities.h"
#include "core/surfaces/IEMainGround.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"
#include "objects/library/shelves/Slope.h"

namespace lumo::library {

using namespace core;

namespace {

constexpr float kGapAbove = 0.4F;  // left between a thing and the partition, above the line's upper end
constexpr float kGapOnFloor = 1;

/// Pushes the object sideways, if `x` runs through it, to end `gap` short of `x` or to start at `leftEdge`.
void PushClear(IObject& object, float x, float gap, float leftEdge) {
  const Vec3 position = object.Position();
  if (position.x < x && x < object.Right()) {
    object.SetPosition(position + Vec3(x - gap - object.Right(), 0, 0));
  } else if (object.Left() < x && x < position.x) {
    object.SetPosition(position + Vec3(leftEdge - object.Left(), 0, 0));
  }
}

}  // namespace

LUMO_DEFINE(SideWall);
LUMO_DEFINE(SideWallBothSides);

bool SideWall::OnHandleInteractee(IObject& interactee) {
  const float line = HeightOnSlope(*p1, *p2, interactee.Position().x) - yDown;
  if (interactee.Position().y >= line) {
    const float bottom = std::max(line, limit);
    interactee.DropTo(bottom, iSystem->mainGround->GetZOrder(bottom));
  } else {
    // It stays where it is, but must not keep the depth of a thing that is carried.
    iSystem->mainGround->OnHandleInteractee(interactee);
  }
  return true;
}

bool SideWallBothSides::OnHandleInteractee(IObject& interactee) {
  const Vec3 top = p1->Position();
  if (interactee.Bottom() > top.y) {
    PushClear(interactee, top.x, kGapAbove, top.x + kGapAbove);
    return false;
  }
  PushClear(interactee, LineXAt(interactee.Bottom()), kGapOnFloor, LineXAt(interactee.Top()));
  return iSystem->mainGround->OnHandleInteractee(interactee);
}

float SideWallBothSides::LineXAt(float y) const {
  const Vec3 upper = p1->Position();
  const Vec3 lower = p2->Position();
  return RemapValue(upper.y, lower.y, upper.x, lower.x, y);
}

}  // namespace lumo::library
