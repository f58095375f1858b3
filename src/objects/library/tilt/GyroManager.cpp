/*
 * Eases the local x towards a target set by the tilt and held between two bounds.
 */
#include "objects/library/tilt/GyroManager.h"

#include "engine/scene/Define.h"
#include "engine/system/Environment.h"

namespace lumo::library {

LUMO_DEFINE(GyroManager);

void GyroManager::OnStart() {
  const float x = GetNode().LocalPosition().x;
  // Starting at x 2, distances 1 and 3 become the bounds 1 and 5.
  minX = x - minX;
  maxX = x + maxX;
}

void GyroManager::OnUpdate() {
  const Vec3 position = GetNode().LocalPosition();
  const float target = std::max(minX, std::min(Env().tilt.x * moveSpeed, maxX));
  GetNode().SetLocalPosition(WithX(position, Lerp(position.x, target, moveSpeed)));
}

}  // namespace lumo::library
