#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <limits>

namespace lumo::baker {

using Point = glm::dvec2;

/// The upright box around some points; empty until one is added.
struct Box {
  Point min{std::numeric_limits<double>::max()};
  Point max{std::numeric_limits<double>::lowest()};

  bool Empty() const { return min.x > max.x; }
  Point Size() const { return max - min; }
  Point Middle() const { return (min + max) / 2.0; }
  bool Overlaps(const Box& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }

  void Add(Point point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }

  /// Adds the corners of `other`, each moved by `transform`.
  template <class Transform>
  void Add(const Box& other, Transform transform) {
    if (other.Empty()) return;
    for (double x : {other.min.x, other.max.x}) {
      for (double y : {other.min.y, other.max.y}) Add(transform(Point(x, y)));
    }
  }
};

}  // namespace lumo::baker
