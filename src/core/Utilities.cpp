#include "core/Utilities.h"

#include "engine/scene/Component.h"

namespace lumo::core {

std::string GetAnalyticsName(const Component& component) { return component.GetNode().Path('.'); }

Vec2 Rotate(Vec2 point, Vec2 origin, float degrees) {
  return origin + Vec2(RotationZ(degrees) * Vec3(point - origin, 0));
}

}  // namespace lumo::core
