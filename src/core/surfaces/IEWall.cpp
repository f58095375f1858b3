/*
 * Catches objects let go in front of the backdrop. A picture frame stays where it is, at the
 * wall's depth. Anything else is offered to BounceOffWall, and failing that a ray cast downwards
 * looks for a surface to take it. If none does, a wall mount hangs just in front of the wall and
 * the rest drops to its foot.
 */
#include "core/surfaces/IEWall.h"

#include "core/surfaces/IEGroundSurface.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Define.h"

namespace lumo::core {

namespace {

constexpr float kLongestFall = 1000;
constexpr float kMountGap = 0.5F;  // in front of the wall

}  // namespace

LUMO_DEFINE(IEWall);

void IEWall::Init() {
  id = ID::WALL;
  if (width <= 0) return;
  MainCollider().SetSize({width, height});
  MainCollider().SetOffset(Vec2(0));
}

bool IEWall::OnHandleInteractee(IObject& interactee) {
  if (interactee.Bottom() < Bottom()) return false;
  if (interactee.id == ID::PICTURE_FRAME) {
    interactee.KeepWithinRoomHeight();
    interactee.SetPosition(WithZ(interactee.Position(), Position().z));
    return true;
  }
  return interactee.BounceOffWall(Bottom(), Position().z - depth) || HandleGroundBelow(interactee);
}

bool IEWall::HandleGroundBelow(IObject& interactee) {
  for (const RayHit& hit : CastDown(interactee.Position(), kLongestFall, {kInteractableLayer})) {
    const Ref<IEGroundSurface> surface = iSystem->GetIEntityByInstanceId(hit.collider->Id()).As<IEGroundSurface>();
    if (!surface || surface->id == ID::GROUND || !interactee.onReleaseFilter.IsMatch(surface->id)) continue;
    // A surface that belongs to the object itself also lies below it; landing there would make the
    // object its own ancestor.
    if (surface->GetNode().IsWithin(interactee.GetNode())) continue;
    if (surface->OnHandleInteracteeFromTop(interactee, hit.point)) return true;
  }
  if (interactee.isWallMount) {
    interactee.KeepWithinRoomHeight();
    interactee.SetPosition(WithZ(interactee.Position(), Position().z - kMountGap));
  } else {
    interactee.DropTo(Bottom(), Position().z - depth);
  }
  return true;
}

}  // namespace lumo::core
