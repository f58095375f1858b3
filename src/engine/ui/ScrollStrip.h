#pragma once

#include "engine/ui/PointerArea.h"

namespace lumo {

/// A window on a child that is longer than itself, such as a Grid. A finger drags and flings it; what lies outside is
/// clipped. It starts at the left, or at the top.
class ScrollStrip : public PointerArea {
  LUMO_COMPONENT(ScrollStrip, PointerArea, content, vertical, thumb)

 public:
  /// How far it is scrolled from its start, in its own units.
  float Offset() const { return offset; }
  float MaxOffset() const;
  void ScrollTo(float newOffset);

  /// Whether a finger that went this way, in pixels, means to scroll rather than to tap.
  bool IsScroll(Vec2 from, Vec2 to) const;

  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnCreate() override;
  void OnLateUpdate() override;

  Ref<Node> content;
  bool vertical = false;
  Ref<Node> thumb;  // a child that slides along the strip, and shows only when there is more to see

 private:
  /// The part of a local vector that points in the reading direction.
  float Along(Vec2 v) const { return vertical ? -v.y : v.x; }
  float Length(const Rect& rect) const { return vertical ? rect.Height() : rect.Width(); }
  void PutAlong(Node& child, float along) const;
  void Place();

  std::optional<int> pointerId;
  float grip = 0;  // the place on the content that the finger holds
  float offset = 0;
  float lastOffset = 0;
  float speed = 0;  // units a frame
};

}  // namespace lumo
