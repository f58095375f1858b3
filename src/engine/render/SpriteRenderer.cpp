/*
 * Draws a sprite, mirrored about its pivot where a flip is set, and gives its bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Define.h"

namespace lumo {

LUMO_DEFINE(SpriteRenderer);
LUMO_DEFINE(SpriteMask);

void SpriteRenderer::Draw(Painter& painter) const { painter.DrawSprite(sprite, Corners(), color); }

Rect SpriteRenderer::LocalBounds() const {
  const Rect corners = Corners();
  return {glm::min(corners.min, corners.max), glm::max(corners.min, corners.max)};
}

// May return min above max: x from -1 to 3 flipped gives 1 to -3. Painting needs that order;
// LocalBounds sorts it.
Rect SpriteRenderer::Corners() const {
  const Vec2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
  const Rect bounds = sprite.Bounds();
  return {bounds.min * flip, bounds.max * flip};
}

}  // namespace lumo
