#pragma once

#include <array>
#include <span>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TilePainter.h"

namespace lumo {

/// What a Renderer draws with. Places are in the renderer's own space; its material and scope apply to everything.
class Painter {
 public:
  static constexpr Rect kWhole{{0, 0}, {1, 1}};

  /// For a target of `size` pixels that shows `view`.
  Painter(Batcher& batcher, const Rect& view, Vec2 size);

  /// Stretches a part of the sprite, in shares of its size from the bottom left, from `to.min` to `to.max`.
  void DrawSprite(const Sprite& sprite, const Rect& to, Color color, const Rect& part = kWhole);
  /// The corners go round a convex shape; the sprite repeats outside 0..1.
  void DrawQuad(const Sprite& sprite, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, Color color);
  void DrawLine(std::span<const Vec2> points, float width, Color color);
  void FillRect(const Rect& rect, Color color);

  /// Draws in another space from now on, given by its place in the world.
  void SetSpace(const Affine& toWorld) { space = fromWorld * toWorld; }

  /// How many of the target's pixels a unit of the present space is high.
  float PixelsPerUnit() const { return glm::length(space.y); }

  /// A smooth white disc, one unit across.
  static const Sprite& Disc();

  // For the draw list.

  /// `look` must last until the next call.
  void Begin(const Mat4& toWorld, const Material& look, const DrawScope& scope);
  /// False only for a renderer that is sure to be out of sight.
  bool MayShow(const Renderer& renderer) const;

 private:
  Brush BrushFor(Color color);
  /// Most things are drawn in the colour of the one before them, so the last one's pixel is kept.
  Pixel TintFor(Color color);
  void DrawInWater(TiledImage& image, const Affine& placement, const Rect& part, Color color);
  void DrawBent(TiledImage& image, const Affine& placement, const Rect& part, const Brush& brush);
  void DrawRepeating(TiledImage& image, const Affine& placement, std::span<const Vec2> outline, const Brush& brush);
  float BendAt(float height) const;

  TilePainter tiles;
  Rect view;
  Rect target;
  Affine fromWorld;  // to the target's pixels
  Affine space;      // likewise
  Rect clip;
  float alpha = 1;
  const Material* material = nullptr;
  struct {
    Color color{NAN, NAN, NAN, NAN};  // equals none
    Pixel pixel;
  } lastTint;
};

}  // namespace lumo
