/*
 * Turns what renderers ask for into tiles placed in the target's pixels. Begin sets the space,
 * material, alpha and clip that later draws use, so it must come before them. DrawSprite picks a
 * way of drawing by the material's shader; quads and scrolled sprites share DrawRepeating, and
 * lines are built from a disc. Coordinates pass from shares of a sprite to the renderer's space
 * and then to pixels.
 */
#include "engine/render/Painter.h"

#include "engine/render/Texture.h"
#include "engine/render/TiledImage.h"

namespace lumo {
namespace {

constexpr float kWaterWash = 0.5F;  // how much of an opaque water colour covers what lies under it
constexpr float kUnitsPerBlur = 0.1F;
constexpr int kBendStrips = 8;
constexpr float kSwayRate = 2.4F;  // radians a second
constexpr float kSwayLag = 1.5F;   // radians by which the hem trails the top
constexpr float kMaxRepeats = 64;

constexpr int kDiscPixels = 64;
constexpr float kDiscRadius = 24;  // pixels; the margin keeps the smallest level's edge smooth

struct Shapes {
  Shapes() {
    Bitmap pixels(kDiscPixels, kDiscPixels);
    for (int y = 0; y < kDiscPixels; ++y) {
      for (int x = 0; x < kDiscPixels; ++x) {
        const float distance = glm::length(Vec2(x, y) + 0.5F - kDiscPixels / 2.0F);
        // Coverage is 1 up to 23.5 pixels from the centre, one half at 24 and 0 from 24.5, which
        // gives a smooth edge one pixel wide.
        pixels.At(x, y) = ToPixel(kWhite.WithAlpha(kDiscRadius + 0.5F - distance));
      }
    }
    disc = Sprite(Texture(std::move(pixels)), Vec2(0.5F), 2 * kDiscRadius);
  }

  Sprite disc;
  Sprite square{Texture(1, 1, kWhite)};
};

}  // namespace

Painter::Painter(Batcher& batcher, const Rect& view, Vec2 size)
    : tiles(batcher, size), view(view), target{Vec2(0), size}, fromWorld(Affine::Between(view, target)) {}

const Sprite& Painter::Disc() { return Service<Shapes>().disc; }

void Painter::Begin(const Mat4& toWorld, const Material& look, const DrawScope& scope) {
  SetSpace(Affine::Flattened(toWorld));
  material = &look;
  alpha = scope.alpha;
  clip = target;
  if (scope.clip) {
    // A scope's clip that lies outside the target gives a rectangle whose min exceeds its max.
    clip = {glm::max(target.min, fromWorld * scope.clip->min), glm::min(target.max, fromWorld * scope.clip->max)};
  }
}

bool Painter::MayShow(const Renderer& renderer) const {
  // Empty local bounds say nothing about where the renderer draws, so it counts as visible.
  return renderer.LocalBounds() == Rect{} || renderer.Bounds().Overlaps(view);
}

Brush Painter::BrushFor(Color color) {
  // Water keeps its tint for the wash that DrawInWater lays over the submerged part.
  if (material->shader != Shader::Water) color = color * material->tint;
  Pixel tint = TintFor(color.WithAlpha(color.a * alpha));
  // Colours are premultiplied, so one that covers nothing is simply added.
  if (material->shader == Shader::Additive) tint.a = 0;
  return {.tint = tint, .wash = {}, .clip = clip};
}

Pixel Painter::TintFor(Color color) {
  if (!(color == lastTint.color)) lastTint = {.color = color, .pixel = ToPixel(color)};
  return lastTint.pixel;
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& to, Color color, const Rect& part) {
  const Brush brush = BrushFor(color);
  // Takes shares of the sprite to `to` in the present space, and on to pixels. A determinant that
  // is zero or not finite means a collapsed picture and ends the call, while a negative one, from
  // mirroring, passes.
  const Affine placement = space * Affine::Between(part, to);
  if (!sprite || brush.tint == Pixel{} || !std::isnormal(placement.Determinant())) return;
  TiledImage& image = *sprite.data->image;

  switch (material->shader) {
    case Shader::Default:
    case Shader::Additive:
      return tiles.Draw(image, placement, part, brush);
    case Shader::Water:
      return DrawInWater(image, placement, part, color);
    case Shader::LevelClip: {
      Rect filled = part;
      float& edge = material->sideways ? filled.max.x : filled.max.y;
      // The level counts in shares of the whole sprite, not of `part`. With the whole sprite and a
      // level of 0.25, the bottom quarter is drawn at its usual size.
      edge = std::min(edge, material->level);
      if (material->level > 0) tiles.Draw(image, placement, filled, brush);
      return;
    }
    case Shader::Blur: {
      // The blur is given in world-like units but applied to the image's pixels. A 200 pixel image
      // drawn 2 units high has 100 pixels to the unit, so a blur of 3 is 0.3 units or 30 pixels.
      const float pixelsPerUnit = static_cast<float>(image.Height()) * part.Height() / std::abs(to.Height());
      const float radius = std::abs(material->blur) * kUnitsPerBlur * pixelsPerUnit;
      return tiles.Draw(radius < 0.5F ? image : image.Blurred(radius), placement, part, brush);
    }
    case Shader::Scroll: {
      // The outline moves by the shift and the placement moves back by it, so the frame stays put
      // while the picture slides. A shift of 0.25 makes the outline run from 0.25 to 1.25, across
      // two copies.
      const Vec2 shift = glm::fract(material->scroll);
      const Vec2 low = part.min + shift, high = part.max + shift;
      const std::array outline{low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
      return DrawRepeating(image, placement * Affine{.origin = -shift}, outline, brush);
    }
    case Shader::Bend:
    case Shader::Sway:
      return DrawBent(image, placement, part, brush);
  }
}

void Painter::DrawInWater(TiledImage& image, const Affine& placement, const Rect& part, Color color) {
  // The surface is kept within the clip so that the wet and dry parts meet there and neither
  // reaches past it. std::clamp would be undefined here for a clip whose min exceeds its max.
  const float surface = std::min(std::max((fromWorld * Vec2(0, material->waterLine)).y, clip.min.y), clip.max.y);
  const float cover = Clamp01(material->tint.a) * kWaterWash;
  Brush dry = BrushFor(color);
  // The picture is dimmed by the share that the wash then adds. An opaque tint has a cover of 0.5:
  // half the picture's colour plus half the water's.
  Brush wet = BrushFor((color * (1 - cover)).WithAlpha(color.a));
  wet.wash = ToPixel(material->tint.WithAlpha(cover * Clamp01(color.a * alpha)));
  wet.wash.a = 0;
  dry.clip.min.y = wet.clip.max.y = surface;
  tiles.Draw(image, placement, part, wet);
  tiles.Draw(image, placement, part, dry);
}

float Painter::BendAt(float height) const {
  // The foot stays still and the shift grows with the square of the height: half way up it is a
  // quarter of that at the top.
  if (material->shader == Shader::Bend) return material->bend * GlobalShaderValue(material->bendBy) * height * height;
  // Here the top stays still, and lower parts swing wider and later.
  const float hang = 1 - height;
  return material->bend * hang * hang * std::sin(GameTime() * kSwayRate - hang * kSwayLag);
}

void Painter::DrawBent(TiledImage& image, const Affine& placement, const Rect& part, const Brush& brush) {
  if (BendAt(0) == 0 && BendAt(1) == 0) return tiles.Draw(image, placement, part, brush);
  const auto heightOf = [&](int strip) {
    return Lerp(part.min.y, part.max.y, static_cast<float>(strip) / kBendStrips);
  };
  // One level serves all strips, so that neighbours match in sharpness. It follows from the
  // image's pixels per target pixel: 400 drawn over 100 gives 4.
  const int level = TilePainter::LevelFor(image, static_cast<float>(image.Height()) / glm::length(placement.y));
  for (int strip = 0; strip < kBendStrips; ++strip) {
    const float bottom = heightOf(strip), top = heightOf(strip + 1);
    const float slope = (BendAt(top) - BendAt(bottom)) / (top - bottom);
    // Within a strip the shift is BendAt(bottom) + slope * (height - bottom). It equals BendAt at
    // both ends, so adjoining strips meet without a gap. It runs along `space.x` because bends are
    // in units, not in shares of the sprite.
    const Affine sheared{placement.x, placement.y + space.x * slope,
                         placement.origin + space.x * (BendAt(bottom) - slope * bottom)};
    tiles.DrawLevel(image, level, sheared, {{part.min.x, bottom}, {part.max.x, top}}, brush);
  }
}

void Painter::DrawRepeating(TiledImage& image, const Affine& placement, std::span<const Vec2> outline,
                            const Brush& brush) {
  // Just short of the edges, so that neighbouring copies meet without the overlap of their fading rims.
  constexpr Rect kOneCopy{Vec2(1e-6F), Vec2(1 - 1e-6F)};
  Rect span{outline[0], outline[0]};
  for (const Vec2 corner : outline) span = span.Union({corner, corner});
  const Vec2 first = glm::floor(span.min);
  // The limit is applied before the conversion to int, so a huge span cannot overflow it. A span
  // from 0.25 to 1.25 starts at copy 0 and needs 2 copies; beyond 64 along an axis nothing is
  // drawn.
  const glm::ivec2 copies(glm::min(glm::ceil(span.max) - first, kMaxRepeats));
  std::array<Vec2, 4> inCopy{};
  for (int row = 0; row < copies.y; ++row) {
    for (int column = 0; column < copies.x; ++column) {
      const Vec2 copy = first + Vec2(column, row);
      // Moves the outline into this copy's own 0..1, where it cuts the copy to shape. There is
      // room for four corners, so no caller may pass more.
      std::ranges::transform(outline, inCopy.begin(), [&](Vec2 corner) { return corner - copy; });
      tiles.Draw(image, placement * Affine{.origin = copy}, kOneCopy, brush, std::span(inCopy).first(outline.size()));
    }
  }
}

void Painter::DrawQuad(const Sprite& sprite, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                       Color color) {
  if (!sprite) return;
  // Coordinates that have scrolled a long way keep their precision when brought back near 0.
  const Vec2 whole = glm::floor(uvs[0]);
  // The quad is drawn as the triangles 0, 1, 2 and 0, 2, 3, since one affine placement can fit
  // three corners but not any four.
  for (const int second : {1, 2}) {
    const int third = second + 1;
    const Affine inSprite{uvs[second] - uvs[0], uvs[third] - uvs[0], uvs[0] - whole};
    const Affine inSpace{corners[second] - corners[0], corners[third] - corners[0], corners[0]};
    // A triangle without area in the sprite has no inverse to place it by.
    if (!std::isnormal(inSprite.Determinant())) continue;
    const std::array outline{uvs[0] - whole, uvs[second] - whole, uvs[third] - whole};
    // The inverse takes sprite coordinates to shares of the triangle's two sides, and `inSpace`
    // takes those to its corners.
    DrawRepeating(*sprite.data->image, space * inSpace * inSprite.Inverse(), outline, BrushFor(color));
  }
}

void Painter::DrawLine(std::span<const Vec2> points, float width, Color color) {
  // A thin slice through the disc's middle has the same soft rims as the dots, so stretched along
  // a segment it joins them smoothly.
  constexpr Rect kMiddleColumn{{0.495F, 0}, {0.505F, 1}};
  const float pixels = width * PixelsPerUnit();
  // Written this way round, the test also turns away a width that is NaN.
  if (points.size() < 2 || !(pixels > 0)) return;
  TiledImage& disc = *Disc().data->image;
  const int level = TilePainter::LevelFor(disc, 2 * kDiscRadius / pixels);
  const Brush brush = BrushFor(color);
  const Rect dot{Disc().Bounds().min * width, Disc().Bounds().max * width};
  for (size_t i = 0; i < points.size(); ++i) {
    tiles.DrawLevel(disc, level, space * Affine{.origin = points[i]} * Affine::Between(kWhole, dot), kWhole, brush);
    // A repeated point has no direction, and normalizing its zero length would give NaN.
    if (i == 0 || points[i] == points[i - 1]) continue;
    const Vec2 along = points[i] - points[i - 1];
    // The x axis spans the whole segment while the y axis has length one, so the line's width does
    // not depend on the segment's length.
    const Affine segment{along, glm::normalize(Vec2(-along.y, along.x)), points[i - 1]};
    const Affine stretched = Affine::Between(kMiddleColumn, {{0, dot.min.y}, {1, dot.max.y}});
    tiles.DrawLevel(disc, level, space * segment * stretched, kMiddleColumn, brush);
  }
}

void Painter::FillRect(const Rect& rect, Color color) { DrawSprite(Service<Shapes>().square, rect, color); }

}  // namespace lumo
