#pragma once

#include <vector>

#include "core/entities/IObject.h"

namespace lumo::core {
class IEWall;
}

namespace lumo::services {

/// A rolling staircase that is pushed sideways along its track, between two markers. It keeps the track's height and
/// the floor's depth for its foot, and its steps carry whoever stands on them.
class IOTrolley_Stairs : public core::IObject {
  LUMO_COMPONENT(IOTrolley_Stairs, IObject, leftLimit, rightLimit, wall, wallZ, prntObject, childs,
                 parts(GetNode, "steps"))

 public:
  void Init() override;
  void OnRestored() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  void OnSelected() override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  Ref<Node> leftLimit;
  Ref<Node> rightLimit;
  float leftLimitX = 0;
  float rightLimitX = 0;
  float limitY = 0;
  float origZ = 0;
  Ref<core::IEWall> wall;
  float wallZ = 0;
  Ref<IObject> prntObject;  // what it belongs to; none for the room
  std::vector<Ref<IEntity>> childs;
};

}  // namespace lumo::services
