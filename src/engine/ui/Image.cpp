#include "engine/ui/Image.h"

#include <array>

#include "engine/render/Painter.h"
#include "engine/scene/Define.h"

namespace lumo {
namespace {

float Smallest(Vec2 v) { return std::min(v.x, v.y); }

}  // namespace

LUMO_DEFINE(Image);

Rect Image::LocalBounds() const {
  if (!keepAspect || !sprite || size == Vec2(0)) return Box();
  return Rect::Around(Vec2(0), sprite.Size() * Smallest(size / sprite.Size()));
}

void Image::Draw(Painter& painter) const {
  if (sprite && border > 0) return DrawSliced(painter, LocalBounds());
  DrawPart(painter, LocalBounds(), Painter::kWhole);
}

void Image::DrawSliced(Painter& painter, const Rect& whole) const {
  const float shown = std::min(border, Smallest(whole.Size()) / 2);
  const Vec2 share = glm::min(border / sprite.Size(), 0.49F);
  const std::array to{whole.min, whole.min + shown, whole.max - shown, whole.max};
  const std::array from{Vec2(0), share, 1.0F - share, Vec2(1)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const auto& cuts) {
        return Rect{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      };
      DrawPart(painter, cell(to), cell(from));
    }
  }
}

void Image::DrawPart(Painter& painter, Rect to, Rect part) const {
  if (fill < 1) {
    const Rect whole = LocalBounds();
    const float kept = InverseLerp(to.min.x, to.max.x, Lerp(whole.min.x, whole.max.x, fill));
    to.max.x = Lerp(to.min.x, to.max.x, kept);
    part.max.x = Lerp(part.min.x, part.max.x, kept);
  }
  if (to.Width() <= 0 || to.Height() <= 0) return;
  if (sprite) return painter.DrawSprite(sprite, to, color, part);
  painter.FillRect(to, color);
}

}  // namespace lumo
