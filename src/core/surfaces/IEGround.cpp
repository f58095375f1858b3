/*
 * Gives objects a depth from their height on the ground, so that what stands higher up gets a z
 * further along the ground's depth.
 */
#include "core/surfaces/IEGround.h"

#include "core/entities/IObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::core {

LUMO_DEFINE(IEGround);

void IEGround::Init() {
  id = ID::GROUND;
  // Measured before the collider is resized, because a missing depth falls back on the height as
  // drawn.
  const Vec2 drawn = MainCollider().ShapeBounds().Size();
  if (depth <= 0) depth = drawn.y;
  if (width > 0) {
    MainCollider().SetSize({width, height});
    MainCollider().SetOffset(Vec2(0));
  } else {
    width = drawn.x;
    height = drawn.y;
  }
}

// With StartZ 10, depth 2 and height 4, a bottom 1 above the lower edge gives 10.5. Values beyond
// the edges are not clamped, and height must not be 0.
float IEGround::GetZOrder(float bottom) const {
  return StartZ() + depth * (bottom - MainCollider().ShapeBounds().min.y) / height;
}

void IEGround::SortByHeight(IObject& object) const {
  object.SetPosition(WithZ(object.Position(), GetZOrder(object.Bottom())));
}

bool IEGround::OnHandleInteractee(IObject& interactee) {
  if (!IsHighEnough(interactee)) return false;
  SortByHeight(interactee);
  return true;
}

bool IEGround::OnHandleInteracteeFromTop(IObject& interactee, Vec2 raycastPoint) {
  const Vec3 target = interactee.PositionAfterSettingBottom(raycastPoint.y);
  const Ease ease = IsHighEnough(interactee) ? Ease::outBounce : Ease::linear;
  interactee.MoveTo(WithZ(target, GetZOrder(target.y)), {ease, kFrameTime});
  return true;
}

}  // namespace lumo::core
