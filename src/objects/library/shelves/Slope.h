#pragma once

#include "engine/scene/Node.h"

namespace lumo::library {

/// The height at `x` of the line from `upper` to `lower`, which runs level beyond its ends.
inline float HeightOnSlope(const Node& upper, const Node& lower, float x) {
  const Vec3 from = upper.Position();
  const Vec3 to = lower.Position();
  return Lerp(from.y, to.y, InverseLerp(from.x, to.x, x));
}

}  // namespace lumo::library
