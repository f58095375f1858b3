#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/system/Clock.h"
#include "engine/system/Math.h"

namespace lumo {
class Component;
}

namespace lumo::core {

class IEntity;

/// Whether a thing let go was over a receiver: the middle of its box lies within the receiver's breadth and not below
/// it. A receiver that merely overlaps the edge of something let go beside or in front of it does not count. What is
/// handed over otherwise than by a finger always counts.
bool IsLetGoOver(const IEntity& thing, const IEntity& receiver);

/// "Kitchen.Table.Cup"
std::string GetAnalyticsName(const Component& component);

/// Turns a point anticlockwise about another.
Vec2 Rotate(Vec2 point, Vec2 origin, float degrees);

/// The next frame of a "loading" text: ".", "..", "...", nothing, and round again.
std::string GetIncreasingDots(std::string_view dots);

/// Whole seconds since the start of 1970, on the local calendar.
inline std::int64_t ToUnixTime(DateTime moment) { return static_cast<std::int64_t>(moment.seconds); }
inline DateTime FromUnixTime(std::int64_t unixTime) { return {static_cast<double>(unixTime)}; }

/// The default for a text that is not a whole number.
DateTime FromUnixTime(std::string_view text, DateTime defaultTime);

/// Carries a value from the range a..b over to c..d.
constexpr float RemapValue(float a, float b, float c, float d, float value) {
  return a == b ? c : c + (d - c) * (value - a) / (b - a);
}

constexpr float RemapValueClamped(float a, float b, float c, float d, float value) {
  return RemapValue(a, b, c, d, value < a ? a : std::min(value, b));
}

}  // namespace lumo::core
