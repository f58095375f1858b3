#pragma once

#include "core/entities/IOSimple.h"
#include "engine/system/Event.h"

namespace lumo::library {

/// Rolls as it moves, and bounces when it is let go over a wall or a bounce area.
class IOBall : public core::IOSimple {
  LUMO_COMPONENT(IOBall, core::IOSimple, gravity, friction, elasticity)

 public:
  void Init() override;
  void OnFixedUpdate() override;
  Ref<core::IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  void OnMoved(Vec2 moveVector) override;
  bool BounceOffWall(float ground, float zOrder) override;
  void OnReleased() override;

  /// Sets off with the speed of its last move. A boundary of 0 stands for that end of the room.
  void SetUpSimulation(float ground, float zOrder, float leftBoundary, float rightBoundary);

  Event<> OnGroundHit;

 private:
  void SimulateBounce();

  float gravity = 0;     // added to the speed at each fixed step, in units a step; negative is down
  float friction = 0;    // the share of speed lost at each step
  float elasticity = 0;  // the share kept in a bounce

  Vec3 newPosition{0};
  Vec3 oldPosition{0};
  Vec3 direction{0};
  bool simulate = false;

  // The bounds of its middle.
  float groundLevel = 0;
  float ceilingHeight = 0;
  float leftLimit = 0;
  float rightLimit = 0;
  Vec2 colliderSize{0};  // half of it
};

}  // namespace lumo::library
