/*
 * Steps, wraps and converts floats, vectors, angles and rotations for the functions that the
 * header declares. Angles are in degrees outside and radians inside.
 */
#include "engine/system/Math.h"

namespace lumo {
namespace {

template <class V>
V StepTowards(V from, V to, float maxStep) {
  const float distance = glm::distance(from, to);
  // Landing on `to` exactly prevents overshoot: 9 towards 10 by 3 gives 10. The zero test avoids
  // dividing by zero when maxStep is negative.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat About(Vec3 axis, float degrees) { return glm::angleAxis(Radians(degrees), axis); }

}  // namespace

float MoveTowards(float from, float to, float maxStep) { return StepTowards(from, to, maxStep); }
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return StepTowards(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return StepTowards(from, to, maxStep); }

float Repeat(float value, float length) {
  // -90 in 360 has the floor -1 and gives 270. Rounding can still yield `length` itself.
  return length <= 0 ? 0 : std::clamp(value - std::floor(value / length) * length, 0.0F, length);
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 10 to 350 the turn is 340, so -20.
  return turn > 180 ? turn - 360 : turn;
}

Quat Euler(Vec3 degrees) { return About({0, 1, 0}, degrees.y) * About({1, 0, 0}, degrees.x) * RotationZ(degrees.z); }

Quat RotationZ(float degrees) { return About({0, 0, 1}, degrees); }

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinX = std::clamp(-m[2][1], -1.0F, 1.0F);
  const bool gimbalLocked = std::abs(sinX) > 0.99999F;
  // With x near 90 or -90 degrees, y and z turn about the same line, so z is set to 0 and y takes
  // the whole turn.
  const float y = gimbalLocked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
  const float z = gimbalLocked ? 0 : std::atan2(m[0][1], m[1][1]);
  // Without the cut, a tiny negative angle would read as almost 360.
  const auto wrap = [](float radians) { return std::abs(radians) < 1e-6F ? 0 : Repeat(Degrees(radians), 360); };
  return {wrap(std::asin(sinX)), wrap(y), wrap(z)};
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Rect TransformRect(const Mat4& matrix, const Rect& rect) {
  const Vec2 center = matrix * Vec4(rect.Center(), 0, 1);
  // A 4 by 2 rectangle turned by 90 degrees becomes 2 by 4.
  return Rect::Around(center, glm::abs(Vec2(matrix[0])) * rect.Width() + glm::abs(Vec2(matrix[1])) * rect.Height());
}

}  // namespace lumo
