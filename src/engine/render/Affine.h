#pragma once

#include "engine/system/Math.h"

namespace lumo {

/// A flat transform: where the two axes point and where the origin lies.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  /// A transform as the camera sees it, along z.
  static Affine Flattened(const Mat4& matrix) { return {matrix[0], matrix[1], matrix[3]}; }

  /// Takes the corners of one rectangle to those of another.
  static Affine Between(const Rect& from, const Rect& to) {
    const Vec2 scale = to.Size() / from.Size();
    return {{scale.x, 0}, {0, scale.y}, to.min - from.min * scale};
  }

  Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
  Affine operator*(const Affine& inner) const { return {Direction(inner.x), Direction(inner.y), *this * inner.origin}; }

  float Determinant() const { return x.x * y.y - x.y * y.x; }
  /// The determinant must not be 0.
  Affine Inverse() const {
    const Affine turn{Vec2(y.y, -x.y) / Determinant(), Vec2(-y.x, x.x) / Determinant()};
    return {turn.x, turn.y, -turn.Direction(origin)};
  }
};

}  // namespace lumo
