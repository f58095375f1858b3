#include "engine/physics/Pendulum.h"

#include "engine/scene/Define.h"

namespace lumo {
namespace {

constexpr float kGravity = 30;   // units a second squared; rooms are drawn about three units to the metre
constexpr float kMaxJolt = 150;  // likewise; being moved in one jump must not spin it
constexpr float kLimitBounce = 0.3F;
constexpr float kAtRest = 0.01F;  // degrees, and degrees a second

}  // namespace

LUMO_DEFINE(Pendulum);

void Pendulum::OnEnable() {
  speed = 0;
  lastPivot.reset();
  lastVelocity = Vec2(0);
}

void Pendulum::OnUpdate() {
  Node& node = GetNode();
  const Vec3 pivot = node.ToWorld({anchor, 0});
  const Vec2 velocity = (Vec2(pivot) - lastPivot.value_or(pivot)) / kFrameTime;
  const Vec2 jolt = glm::clamp((velocity - lastVelocity) / kFrameTime, -kMaxJolt, kMaxJolt);
  lastPivot = pivot;
  lastVelocity = velocity;

  const float angle = node.Angle();
  const float pull = (kGravity + jolt.y) * std::sin(Radians(angle)) + jolt.x * std::cos(Radians(angle));
  speed -= (Degrees(pull / length) + damping * speed) * kFrameTime;
  if (std::abs(angle) < kAtRest && std::abs(speed) < kAtRest) return;

  const float free = angle + speed * kFrameTime;
  const float limited = std::clamp(free, minAngle, maxAngle);
  if (limited != free) speed *= -kLimitBounce;
  node.SetAngle(limited);
  node.Translate(pivot - node.ToWorld({anchor, 0}));
}

}  // namespace lumo
