#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Boxed.h"

namespace lumo {

/// A picture stretched to `size`, centred on its object. Without a size it is shown as it was drawn; without a sprite
/// it is a plain rectangle.
class Image : public Renderer, public Boxed {
  LUMO_COMPONENT(Image, Renderer, sprite, size, border, keepAspect, fill)

 public:
  Rect Box() const override { return size == Vec2(0) ? sprite.Bounds() : Boxed::Box(); }
  Rect LocalBounds() const override;
  void Draw(Painter& painter) const override;

  Sprite sprite;
  float border = 0;         // this much of each edge keeps its size, so that a frame's corners stay round
  bool keepAspect = false;  // fits the picture into the size instead of stretching it
  float fill = 1;           // the share that shows, from the left

 private:
  void DrawSliced(Painter& painter, const Rect& whole) const;
  void DrawPart(Painter& painter, Rect to, Rect part) const;
};

}  // namespace lumo
