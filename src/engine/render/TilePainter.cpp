#include "engine/render/TilePainter.h"

#include "engine/render/Batcher.h"
#include "engine/render/TiledImage.h"

namespace lumo {
namespace {

/// Bilinear filtering stays smooth up to about here, and is sharper than the next level would be.
constexpr float kMaxDensity = 2.25F;

/// A convex shape. Each corner is a place in the image's pixels (x, y) and in the target's (z, w).
class Polygon {
 public:
  void Add(Vec4 corner) {
    if (count < kMaxCorners) corners[count++] = corner;
  }
  int Count() const { return count; }
  const Vec4& operator[](int index) const { return corners[index]; }

  void CutInImage(const Rect& rect) { Cut(0, rect); }
  void CutInTarget(const Rect& rect) { Cut(2, rect); }

 private:
  static constexpr int kMaxCorners = 12;  // four, and one for each cut

  void Cut(int axis, const Rect& rect) {
    for (const int i : {0, 1}) {
      KeepSide(axis + i, rect.min[i], 1);
      KeepSide(axis + i, rect.max[i], -1);
    }
  }

  void KeepSide(int axis, float limit, float side) {
    Polygon kept;
    for (int i = 0; i < count; ++i) {
      const Vec4 from = corners[i], to = corners[(i + 1) % count];
      const float fromInside = (from[axis] - limit) * side, toInside = (to[axis] - limit) * side;
      if (fromInside >= 0) kept.Add(from);
      if (fromInside * toInside < 0) {
        Vec4 crossing = LerpUnclamped(from, to, fromInside / (fromInside - toInside));
        crossing[axis] = limit;
        kept.Add(crossing);
      }
    }
    *this = kept;
  }

  std::array<Vec4, kMaxCorners> corners;
  int count = 0;
};

Rect Reach(const Affine& placement, const Rect& rect) {
  const Vec2 size = rect.Size();
  return Rect::Around(placement * rect.Center(), glm::abs(placement.x * size.x) + glm::abs(placement.y * size.y));
}

Pixel Multiply(Pixel a, Pixel b) {
  const auto product = [](int x, int y) { return static_cast<uint8_t>((x * y + 127) / 255); };
  return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

/// From the image's pixels to the atlas's 0..1.
Affine Fetch(Batcher& batcher, const TiledImage& image, int level, TiledImage::Tile& tile) {
  Atlas& atlas = batcher.Tiles();
  if (tile.fill == PictureTile::Fill::kSolid) {
    return {Vec2(0), Vec2(0), Vec2(Atlas::kWhiteX, Atlas::kWhiteY) / Vec2(Atlas::kWidth, atlas.Height())};
  }
  if (!atlas.Use(tile.slot)) {
    tile.slot = atlas.Add(image.Load(level, tile));
  } else if (tile.changed) {
    atlas.Overwrite(tile.slot, image.Load(level, tile));
  }
  tile.changed = false;
  // After the tile is in: fetching it may have made the atlas larger.
  const Vec2 size(Atlas::kWidth, atlas.Height());
  const Vec2 offset(tile.slot.x + kTileGutter - tile.x, tile.slot.y + kTileGutter - tile.y);
  return {{1 / size.x, 0}, {0, 1 / size.y}, offset / size};
}

struct TileLook {
  Affine toAtlas;  // from the image's pixels
  Pixel tint, wash;
  bool opaque;
};

/// Fetches the tile into the atlas.
TileLook LookOf(Batcher& batcher, const TiledImage& image, int level, TiledImage::Tile& tile, const Brush& brush) {
  const Affine toAtlas = Fetch(batcher, image, level, tile);
  const bool solid = tile.fill == PictureTile::Fill::kSolid;
  const uint8_t cover = tile.color.a;
  const Pixel tint = solid ? Multiply(brush.tint, tile.color) : brush.tint;
  const Pixel wash = solid ? Multiply(brush.wash, {cover, cover, cover, cover}) : brush.wash;
  return {toAtlas, tint, wash, tile.fill != PictureTile::Fill::kBlended && tint.a == 255};
}

/// The quad of a rectangle of the image's pixels, the corners as a Polygon of them would give: the same sums, term for
/// term as Affine's, but worked out for the four corners side by side, which the compiler does at once.
std::array<Vertex, 4> WholeQuad(const Rect& area, const Affine& toTarget, Vec2 targetSize, const TileLook& look) {
  const std::array<float, 4> xs{area.min.x, area.max.x, area.max.x, area.min.x};
  const std::array<float, 4> ys{area.min.y, area.min.y, area.max.y, area.max.y};
  const Affine& toAtlas = look.toAtlas;
  std::array<float, 4> placeX{}, placeY{}, u{}, v{};
  for (size_t i = 0; i < xs.size(); ++i) {
    const float x = toTarget.origin.x + (toTarget.x.x * xs[i] + toTarget.y.x * ys[i]);
    const float y = toTarget.origin.y + (toTarget.x.y * xs[i] + toTarget.y.y * ys[i]);
    placeX[i] = x * 2.0F / targetSize.x - 1.0F;
    placeY[i] = y * 2.0F / targetSize.y - 1.0F;
    u[i] = toAtlas.origin.x + (toAtlas.x.x * xs[i] + toAtlas.y.x * ys[i]);
    v[i] = toAtlas.origin.y + (toAtlas.x.y * xs[i] + toAtlas.y.y * ys[i]);
  }
  std::array<Vertex, 4> quad{};
  for (size_t i = 0; i < quad.size(); ++i) quad[i] = {placeX[i], placeY[i], u[i], v[i], look.tint, look.wash};
  return quad;
}

}  // namespace

int TilePainter::LevelFor(const TiledImage& image, float density) {
  int level = 0;
  for (; density > kMaxDensity && level + 1 < image.Levels(); density /= 2) ++level;
  return level;
}

void TilePainter::Draw(TiledImage& image, const Affine& placement, const Rect& part, const Brush& brush,
                       std::span<const Vec2> outline) {
  const Vec2 density = Vec2(image.Width(), image.Height()) / Vec2(glm::length(placement.x), glm::length(placement.y));
  DrawLevel(image, LevelFor(image, std::min(density.x, density.y)), placement, part, brush, outline);
}

void TilePainter::DrawLevel(TiledImage& image, int level, const Affine& placement, const Rect& part, const Brush& brush,
                            std::span<const Vec2> outline) {
  if (level >= image.Levels() || !Reach(placement, part).Overlaps(brush.clip)) return;
  const Vec2 size = Vec2(image.Width(), image.Height()) / static_cast<float>(1 << level);
  const Affine toPixels{{size.x, 0}, {0, -size.y}, {0, size.y}};
  const Affine toTarget = placement * Affine{{1 / size.x, 0}, {0, -1 / size.y}, {0, 1}};
  // Where the part reaches the picture's edge, it takes in the pixel over which a soft edge fades.
  Rect wanted{toPixels * Vec2(part.min.x, part.max.y), toPixels * Vec2(part.max.x, part.min.y)};
  wanted.min -= Vec2(part.min.x <= 0, part.max.y >= 1);
  wanted.max += Vec2(part.max.x >= 1, part.min.y <= 0);

  for (TiledImage::Tile& tile : image.Tiles(level)) {
    const Rect area{glm::max(wanted.min, Vec2(tile.x, tile.y)),
                    glm::min(wanted.max, Vec2(tile.x + tile.width, tile.y + tile.height))};
    if (area.Width() <= 0 || area.Height() <= 0) continue;
    const Rect reach = Reach(toTarget, area);
    if (!reach.Overlaps(brush.clip)) continue;

    const bool inClip = brush.clip.Contains(reach.min) && brush.clip.Contains(reach.max);
    if (outline.empty() && inClip && !cutEveryTile) {
      // As most often: the tile's part is in sight whole, and is drawn as the four corners that it is.
      const TileLook look = LookOf(batcher, image, level, tile, brush);
      batcher.Add(WholeQuad(area, toTarget, targetSize, look), look.opaque);
      continue;
    }
    Polygon shape;
    if (outline.empty()) {
      for (const Vec2 corner : {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)}) {
        shape.Add({corner, toTarget * corner});
      }
    } else {
      for (const Vec2 corner : outline) shape.Add({toPixels * corner, placement * corner});
      shape.CutInImage(area);
    }
    if (!inClip) shape.CutInTarget(brush.clip);
    if (shape.Count() < 3) continue;

    const TileLook look = LookOf(batcher, image, level, tile, brush);
    const auto vertex = [&](int index) {
      const Vec4& corner = shape[std::min(index, shape.Count() - 1)];
      const Vec2 place = Vec2(corner.z, corner.w) * 2.0F / targetSize - 1.0F;
      const Vec2 uv = look.toAtlas * Vec2(corner);
      return Vertex{place.x, place.y, uv.x, uv.y, look.tint, look.wash};
    };
    for (int i = 1; i + 1 < shape.Count(); i += 2) {
      batcher.Add({vertex(0), vertex(i), vertex(i + 1), vertex(i + 2)}, look.opaque);
    }
  }
}

}  // namespace lumo
