/*
 * Turns an object's rest point into an offset whose z is 0, so adding it leaves depth unchanged.
 */
#include "core/entities/RestPoint.h"

#include "engine/scene/Define.h"

namespace lumo::core {

LUMO_DEFINE(RestPoint);
LUMO_DEFINE(SleepPoint);

Vec3 RestPoint::OffsetOf(const Component& object) {
  const Ref<RestPoint> point = object.Get<RestPoint>();
  return {point ? point->restPoint : Vec2(0), 0};
}

}  // namespace lumo::core
