#pragma once

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace lumo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

/// -1 for a negative value, else 1.
constexpr float Sign(float value) { return value < 0 ? -1.0F : 1.0F; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// The value `t` of the way from one to the other; `t` is held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

/// How far `value` lies between the two, held to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Wraps into 0..length.
float Repeat(float value, float length);

/// Runs from 0 to length and back again.
float PingPong(float value, float length);

/// The shortest turn between two angles, in -180..180 degrees.
float DeltaAngle(float from, float to);

/// A turn about z, then x, then y, in degrees.
Quat Euler(Vec3 degrees);

/// An anticlockwise turn in the picture's plane.
Quat RotationZ(float degrees);

/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);

Quat Slerp(Quat from, Quat to, float t);

constexpr Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
constexpr Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
constexpr Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }

/// An upright rectangle.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0F, center + size / 2.0F}; }

  Vec2 Center() const { return (min + max) / 2.0F; }
  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

  /// Touching counts.
  bool Overlaps(const Rect& o) const {
    return o.min.x <= max.x && o.max.x >= min.x && o.min.y <= max.y && o.max.y >= min.y;
  }
  Rect Union(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
  bool operator==(const Rect&) const = default;
};

/// The upright rectangle round a transformed one.
Rect TransformRect(const Mat4& matrix, const Rect& rect);

/// Red, green, blue and opacity, each 0..1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            static_cast<float>(a) / 255};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace lumo
