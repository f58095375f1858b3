#pragma once

#include <string>

#include "engine/system/Math.h"

namespace lumo {
class Component;
}

namespace lumo::core {

/// "Kitchen.Table.Cup"
std::string GetAnalyticsName(const Component& component);

/// Turns a point anticlockwise about another.
Vec2 Rotate(Vec2 point, Vec2 origin, float degrees);

/// Carries a value from the range a..b over to c..d.
constexpr float RemapValue(float a, float b, float c, float d, float value) {
  return a == b ? c : c + (d - c) * (value - a) / (b - a);
}

constexpr float RemapValueClamped(float a, float b, float c, float d, float value) {
  return RemapValue(a, b, c, d, value < a ? a : std::min(value, b));
}

}  // namespace lumo::core
