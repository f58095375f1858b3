/*
 * Small stateless helpers for drop tests, names, geometry, loading text and time.
 */
#include "core/Utilities.h"

#include <charconv>

#include "core/entities/IEntity.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Component.h"

namespace lumo::core {

bool IsLetGoOver(const IEntity& thing, const IEntity& receiver) {
  if (!receiver.iSystem || !receiver.iSystem->IsLettingGo()) return true;
  const Vec2 middle = thing.Bounds().Center();
  const Rect box = receiver.Bounds();
  // There is no upper limit: a thing let go well above the receiver still counts if its middle is
  // within the breadth.
  return box.min.x <= middle.x && middle.x <= box.max.x && middle.y >= box.min.y;
}

std::string GetAnalyticsName(const Component& component) { return component.GetNode().Path('.'); }

Vec2 Rotate(Vec2 point, Vec2 origin, float degrees) {
  // Turning (2, 1) about (1, 1) by 90 takes the offset (1, 0) to (0, 1), which gives (1, 2).
  return origin + Vec2(RotationZ(degrees) * Vec3(point - origin, 0));
}

std::string GetIncreasingDots(std::string_view dots) {
  if (dots == "...") return "";
  return dots == "." || dots == ".." ? std::string(dots) + "." : ".";
}

DateTime FromUnixTime(std::string_view text, DateTime defaultTime) {
  std::int64_t unixTime = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), unixTime);
  // Parsing must reach the end: "12a" yields 12 but stops at the "a", so the default is returned.
  return error == std::errc() && end == text.end() ? FromUnixTime(unixTime) : defaultTime;
}

}  // namespace lumo::core
