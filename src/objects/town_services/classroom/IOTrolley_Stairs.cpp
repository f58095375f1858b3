/*
 * Holds a staircase on its track: Init reads the limits and the floor's depth once, and
 * OnPositionUpdate then corrects each new position against them.
 */
#include "objects/town_services/classroom/IOTrolley_Stairs.h"

#include "core/surfaces/IEMainGround.h"
#include "core/surfaces/IEWall.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(IOTrolley_Stairs);

void IOTrolley_Stairs::Init() {
  id = ID::TROLLEY_STAIRS;
  onReleaseFilter.AddInteractors({ID::GROUND, ID::CHARACTER, ID::GAP});
  if (iSystem && iSystem->mainGround) origZ = iSystem->mainGround->GetZOrder(Bottom());
  GetNode().SetPosition(WithZ(Position(), origZ));
  if (wall) wall->GetNode().SetPosition(WithZ(wall->Position(), wallZ));
  // A missing marker is replaced by the staircase's own place, so with neither it cannot be pushed
  // sideways.
  leftLimitX = leftLimit ? leftLimit->Position().x : Position().x;
  rightLimitX = rightLimit ? rightLimit->Position().x : Position().x;
  limitY = leftLimit ? leftLimit->Position().y : Position().y;
}

// The steps join the room again once it is back.
void IOTrolley_Stairs::OnRestored() {
  for (const Ref<IEntity>& step : childs) {
    if (step) step->SetISystem(iSystem);
  }
}

Vec3 IOTrolley_Stairs::OnPositionUpdate(Vec3 newPosition) {
  if (IsSelected()) {
    // The max keeps the upper bound from falling below the lower, which std::clamp requires: with
    // limits 5 and 2 the staircase stays at 5.
    newPosition.x = std::clamp(newPosition.x, leftLimitX, std::max(leftLimitX, rightLimitX));
    newPosition.y = limitY;
  }
  // Depth is set even when nobody holds it, unlike the track limits.
  newPosition.z = origZ;
  return IObject::OnPositionUpdate(newPosition);
}

void IOTrolley_Stairs::OnSelected() {
  IObject::OnSelected();
  GetNode().SetPosition(WithZ(Position(), origZ));
}

Ref<IObject> IOTrolley_Stairs::OnPointerUp(Vec2 worldPoint, int pointerId) {
  SetParent(prntObject);
  return IObject::OnPointerUp(worldPoint, pointerId);
}

}  // namespace lumo::services
