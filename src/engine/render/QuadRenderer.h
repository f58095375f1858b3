#pragma once

#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace lumo {

/// A sprite spread over any four corners. It repeats where the texture coordinates leave 0..1.
class QuadRenderer : public Renderer {
  LUMO_COMPONENT(QuadRenderer, Renderer, sprite, vertices, uvs, flow)

 public:
  void Draw(Painter& painter) const override;
  Rect LocalBounds() const override;

  Sprite sprite;

  // Top left, bottom left, bottom right, top right.
  std::array<Vec2, 4> vertices{{{-0.5F, 0.5F}, {-0.5F, -0.5F}, {0.5F, -0.5F}, {0.5F, 0.5F}}};
  std::array<Vec2, 4> uvs{{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};

  /// How far the picture slides each second, in texture coordinates, as water runs or a belt moves.
  Vec2 flow{0};
};

}  // namespace lumo
