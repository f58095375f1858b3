#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Boxed.h"

namespace lumo {

/// A sheet of widgets that is sorted as one thing. A screen canvas lies over the camera's picture and is as large as
/// the window: 15.36 high, with 0,0 in the middle. Any other is part of the world and has a `size`.
class Canvas : public DrawModifier, public Boxed {
  LUMO_COMPONENT(Canvas, DrawModifier, screen, order, size)

 public:
  Rect Box() const override;
  void Modify(DrawScope& scope) const override;

  bool screen = false;
  int order = 0;
};

/// Fades everything on and below its object. Widgets that cannot be seen take no pointers.
class CanvasGroup : public DrawModifier {
  LUMO_COMPONENT(CanvasGroup, DrawModifier, alpha)

 public:
  void Modify(DrawScope& scope) const override { scope.alpha *= alpha; }

  float alpha = 1;
};

/// Hides, and makes untouchable, whatever of its object's descendants lies outside the object's rectangle.
class Clip : public DrawModifier {
  LUMO_COMPONENT(Clip, DrawModifier)

 public:
  void Modify(DrawScope& scope) const override;
};

/// Where a point of the window, in pixels, lies for this object: on the screen's canvas or in the main camera's world.
Vec2 ScreenToWorldOf(const Node& node, Vec2 pixels);

/// The inverse of ScreenToWorldOf.
Vec2 WorldToScreenOf(const Node& node, Vec2 point);

}  // namespace lumo
