#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace lumo {

/// Shows a sprite with its pivot at the object's position.
class SpriteRenderer : public Renderer {
  LUMO_COMPONENT(SpriteRenderer, Renderer, sprite, flipX, flipY)

 public:
  void Draw(Painter& painter) const override;
  Rect LocalBounds() const override;

  Sprite sprite;
  bool flipX = false;
  bool flipY = false;

 private:
  /// From the picture's bottom left corner to its top right one, wherever the flips put them.
  Rect Corners() const;
};

}  // namespace lumo
