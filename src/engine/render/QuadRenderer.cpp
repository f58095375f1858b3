#include "engine/render/QuadRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"

namespace lumo {

LUMO_DEFINE(QuadRenderer);

void QuadRenderer::Draw(Painter& painter) const {
  // Only the fraction matters, and keeping it small keeps the picture sharp after hours of play.
  const Vec2 shift = glm::fract(flow * GameTime());
  std::array<Vec2, 4> shifted = uvs;
  for (Vec2& uv : shifted) uv -= shift;
  painter.DrawQuad(sprite, vertices, shifted, color);
}

Rect QuadRenderer::LocalBounds() const {
  Rect bounds{vertices[0], vertices[0]};
  for (const Vec2 corner : vertices) bounds = bounds.Union({corner, corner});
  return bounds;
}

}  // namespace lumo
