/*
 * Bounces a released ball without storing a speed: the gap between oldPosition and newPosition is
 * the speed per fixed step. Moves record their last shift in direction, SetUpSimulation turns it
 * into that gap and sets the limits, and SimulateBounce then runs at each fixed step until the
 * ball is pressed or released again.
 */
#include "objects/library/balls/IOBall.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Define.h"

namespace lumo::library {

using namespace core;

namespace {

constexpr float kSoftestAudibleHit = 0.07F;  // units a step; a ball at rest touches the ground at every step

}  // namespace

LUMO_DEFINE(IOBall);

void IOBall::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({ID::BOUNCEAREA, ID::BALL_STAND});
  // The limits bound the ball's middle, so those taken from the view, the room and the ground are
  // drawn in by half its size.
  colliderSize = MainCollider().ShapeBounds().Size() / 2.0F;
  ceilingHeight = iSystem->Camera->View().max.y - colliderSize.y;
  newPosition = oldPosition = Position();
}

Ref<IObject> IOBall::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // Otherwise the fixed steps would go on moving the ball while it is held.
  simulate = false;
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

void IOBall::OnReleased() {
  simulate = false;
  // Being put back in its place is no throw.
  if (iSystem && iSystem->IsRestoring()) direction = Vec3(0);
  IOSimple::OnReleased();
}

void IOBall::OnMoved(Vec2 moveVector) {
  direction = {moveVector, 0};
  GetNode().SetLocalAngle(GetNode().LocalAngle() - Degrees(moveVector.x));
  IOSimple::OnMoved(moveVector);
}

bool IOBall::BounceOffWall(float ground, float zOrder) {
  SetUpSimulation(ground, zOrder, 0, 0);
  return true;
}

void IOBall::SetUpSimulation(float ground, float zOrder, float leftBoundary, float rightBoundary) {
  const Rect room = iSystem->Extent();
  leftLimit = leftBoundary != 0 ? leftBoundary : room.min.x + colliderSize.x;
  rightLimit = rightBoundary != 0 ? rightBoundary : room.max.x - colliderSize.x;
  groundLevel = ground + colliderSize.y;
  newPosition = WithZ(Position(), zOrder);
  oldPosition = newPosition - direction;
  simulate = true;
}

void IOBall::OnFixedUpdate() {
  if (simulate) SimulateBounce();
}

void IOBall::SimulateBounce() {
  const Vec3 velocity = (newPosition - oldPosition) * (1 - friction) + Vec3(0, gravity, 0);
  oldPosition = newPosition;
  newPosition += velocity;
  SetPosition(newPosition);

  const bool hitsGround = newPosition.y <= groundLevel;
  if (hitsGround || newPosition.y >= ceilingHeight) {
    newPosition.y = hitsGround ? groundLevel : ceilingHeight;
    // Putting the old position beyond the limit reverses the speed: a fall of -0.5 with elasticity
    // 0.8 places it 0.4 below the ground level, so the next step starts from +0.4, before friction
    // and gravity.
    oldPosition.y = newPosition.y + velocity.y * elasticity;
  }
  if (newPosition.x <= leftLimit || newPosition.x >= rightLimit) {
    newPosition.x = newPosition.x <= leftLimit ? leftLimit : rightLimit;
    oldPosition.x = newPosition.x + velocity.x * elasticity;
  }
  if (!hitsGround) return;
  if (velocity.y < -kSoftestAudibleHit) PlayGroundHitSound();
  OnGroundHit.Raise();
}

}  // namespace lumo::library
