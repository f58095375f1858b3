#pragma once

#include <optional>

#include "engine/system/Math.h"

namespace lumo {

class Node;

/// A component that gives its object a rectangle: to be touched, clipped to, or anchored in.
class Boxed {
 public:
  virtual ~Boxed() = default;

  /// In the object's own space; without area if this component has no say.
  virtual Rect Box() const { return Rect::Around(Vec2(0), size); }

  Vec2 size{0};
};

/// The first rectangle that one of the object's components gives it, in its own space.
std::optional<Rect> BoxOf(const Node& node);

}  // namespace lumo
