/*
 * Tells whether a holder already carries something, and seats an object on a holder's point.
 */
#include "islands/monster_house/HoldPoint.h"

#include "core/entities/RestPoint.h"

namespace lumo::islands {

bool IsOccupied(const core::IEntity& holder) {
  for (const Ref<Node>& child : holder.GetNode().Children()) {
    if (child->Get<core::IObject>()) return true;
  }
  return false;
}

void PlaceAtHoldPoint(core::IEntity& holder, core::IObject& object, Vec3 holdPoint) {
  object.SetParent(&holder);
  const Vec3 rest = core::RestPoint::OffsetOf(object);
  // With holdPoint (2, 3, 1) and rest (0.5, 1), the target is (1.5, 2, 1).
  object.MoveToLocal({holdPoint.x - rest.x, holdPoint.y - rest.y, holdPoint.z});
}

}  // namespace lumo::islands
