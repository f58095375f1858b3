#pragma once

#include <span>

#include "engine/render/Affine.h"
#include "engine/render/Bitmap.h"

namespace lumo {

class Batcher;
class TiledImage;

struct Brush {
  Pixel tint;  // multiplies the picture
  Pixel wash;  // is added wherever the picture paints
  Rect clip;   // in the target's pixels
};

/// Turns part of an image into quads for the batcher: picks the level, skips tiles out of sight, fetches the others
/// into the atlas and cuts them to shape. A placement takes the image's 0..1 square, y up, to the target's pixels.
class TilePainter {
 public:
  TilePainter(Batcher& batcher, Vec2 targetSize) : batcher(batcher), targetSize(targetSize) {}

  /// Draws what lies in `part` and, if one is given, within a convex `outline` of up to four corners.
  void Draw(TiledImage& image, const Affine& placement, const Rect& part, const Brush& brush,
            std::span<const Vec2> outline = {});

  /// The same from one level of the image.
  void DrawLevel(TiledImage& image, int level, const Affine& placement, const Rect& part, const Brush& brush,
                 std::span<const Vec2> outline = {});

  /// The level to draw from when this many of the image's pixels fall on one of the target's.
  static int LevelFor(const TiledImage& image, float density);

  /// For tests: every tile is cut to shape, as one partly out of the clip is, even where it would be drawn whole.
  bool cutEveryTile = false;

 private:
  Batcher& batcher;
  Vec2 targetSize;
};

}  // namespace lumo
