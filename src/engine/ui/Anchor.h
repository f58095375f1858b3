#pragma once

#include "engine/scene/Component.h"

namespace lumo {

/// Ties its object to a point of the nearest rectangle above it, so that it follows the window's shape. The object's
/// position as written is the offset from that point. Animate a child's position, not this object's.
class Anchor : public Component {
  LUMO_COMPONENT(Anchor, Component, to, stretch, stretchWidth, applied)

 public:
  static constexpr bool kWakesFirst = true;

  Vec2 Offset() const { return Vec2(GetNode().LocalPosition()) - applied; }

  /// Puts the object at this offset from the point.
  void SetOffset(Vec2 offset);

  void OnEnable() override { Follow(); }
  void OnLateUpdate() override { Follow(); }

  Vec2 to{0.5F};              // 0, 0 is the bottom left corner and 1, 1 the top right one
  bool stretch = false;       // takes the rectangle's size
  bool stretchWidth = false;  // takes its width only

 private:
  void Follow();

  Vec2 applied{0};  // the share of the position that is this anchor's doing; a copy inherits it
};

}  // namespace lumo
