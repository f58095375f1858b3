#include "core/surfaces/IEWall.h"

#include "core/surfaces/IEGroundSurface.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Define.h"

namespace lumo::core {

namespace {

constexpr float kLongestFall = 1000;
constexpr float kMountGap = 0.5F;  // in front of the wall

/// What is let go of at the top of the screen would otherwise hang above the room, out of sight and out of reach.
void KeepWithinRoom(IObject& mounted, const Rect& room) {
  const float over = mounted.Top() - room.max.y;
  if (over > 0) mounted.SetPosition(mounted.Position() - Vec3(0, over, 0));
}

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
    interactee.SetPosition(WithZ(interactee.Position(), Position().z));
    KeepWithinRoom(interactee, iSystem->Extent());
    return true;
  }
  return interactee.BounceOffWall(Bottom(), Position().z - depth) || HandleGroundBelow(interactee);
}

bool IEWall::HandleGroundBelow(IObject& interactee) {
  for (const RayHit& hit : CastDown(interactee.Position(), kLongestFall, {kInteractableLayer})) {
    const Ref<IEGroundSurface> surface = iSystem->GetIEntityByInstanceId(hit.collider->Id()).As<IEGroundSurface>();
    if (!surface || surface->id == ID::GROUND || !interactee.onReleaseFilter.IsMatch(surface->id)) continue;
    if (surface->GetNode().IsWithin(interactee.GetNode())) continue;
    if (surface->OnHandleInteracteeFromTop(interactee, hit.point)) return true;
  }
  if (interactee.isWallMount) {
    interactee.SetPosition(WithZ(interactee.Position(), Position().z - kMountGap));
    KeepWithinRoom(interactee, iSystem->Extent());
  } else {
    interactee.DropTo(Bottom(), Position().z - depth);
  }
  return true;
}

}  // namespace lumo::core
