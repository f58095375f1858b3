#include "core/Utilities.h"

#include <charconv>

#include "engine/scene/Component.h"

namespace lumo::core {

std::string GetAnalyticsName(const Component& component) { return component.GetNode().Path('.'); }

Vec2 Rotate(Vec2 point, Vec2 origin, float degrees) {
  return origin + Vec2(RotationZ(degrees) * Vec3(point - origin, 0));
}

std::string GetIncreasingDots(std::string_view dots) {
  if (dots == "...") return "";
  return dots == "." || dots == ".." ? std::string(dots) + "." : ".";
}

DateTime FromUnixTime(std::string_view text, DateTime defaultTime) {
  std::int64_t unixTime = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), unixTime);
  return error == std::errc() && end == text.end() ? FromUnixTime(unixTime) : defaultTime;
}

}  // namespace lumo::core
