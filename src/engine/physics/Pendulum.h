#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace lumo {

/// While enabled, swings its object about a point under gravity: when pushed, let go at an angle, or carried about.
class Pendulum : public Component {
  LUMO_COMPONENT(Pendulum, Component, anchor, length, damping, minAngle, maxAngle)

 public:
  /// Adds to the swing, in degrees a second anticlockwise.
  void Push(float degreesPerSecond) { speed += degreesPerSecond; }
  float Speed() const { return speed; }

  void OnEnable() override;
  void OnUpdate() override;

  Vec2 anchor{0};        // the point it hangs from, in the object's space
  float length = 1.5F;   // from there to its weight
  float damping = 1.2F;  // the part of its speed that it loses in a second
  float minAngle = -80;
  float maxAngle = 80;

 private:
  float speed = 0;
  std::optional<Vec2> lastPivot;
  Vec2 lastVelocity{0};
};

}  // namespace lumo
