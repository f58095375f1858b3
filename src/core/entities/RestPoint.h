#pragma once

#include "engine/scene/Component.h"

namespace lumo::core {

/// The point by which holders place an object.
class RestPoint : public Component {
  LUMO_COMPONENT(RestPoint, Component, restPoint, rotationInDegrees)

 public:
  /// From the origin of that component's object to its rest point; zero if it has none.
  static Vec3 OffsetOf(const Component& object);

  Vec2 restPoint{0};
  float rotationInDegrees = 0;
};

/// The point by which a bed places a character.
class SleepPoint : public Component {
  LUMO_COMPONENT(SleepPoint, Component, sleepPoint)

 public:
  Vec2 sleepPoint{0};
};

}  // namespace lumo::core
