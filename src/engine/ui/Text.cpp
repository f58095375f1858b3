#include "engine/ui/Text.h"

#include "engine/render/Painter.h"
#include "engine/scene/Define.h"
#include "engine/ui/Font.h"

namespace lumo {
namespace {

constexpr float kShrinkStep = 0.94F;

}  // namespace

LUMO_DEFINE(Text);

bool Text::Fits() const {
  const TextLayout& layout = Typeset().layout;
  return HasRoomFor(layout) && !layout.lacksALetter;
}

Rect Text::LocalBounds() const {
  const Rect bounds = Typeset().layout.bounds;
  return {bounds.min + Shift(), bounds.max + Shift()};
}

void Text::Draw(Painter& painter) const {
  Font& font = Service<Font>();
  const Vec2 shift = Shift();
  const float pixelsPerUnit = painter.PixelsPerUnit();
  for (const TextLayout::Letter& letter : Typeset().layout.letters) {
    if (letter.advance == 0) continue;
    const Sprite& glyph = font.Glyph(letter.code, letter.bold, letter.fontSize * pixelsPerUnit);
    const Vec2 origin = letter.origin + shift;
    const Rect ink = glyph.Bounds();
    painter.DrawSprite(glyph, {origin + ink.min * letter.fontSize, origin + ink.max * letter.fontSize}, color);
  }
}

const Text::Setting& Text::Typeset() const {
  const TextStyle wanted{fontSize, bold, richText, align, size.x};
  if (setting && setting->text == text && setting->style == wanted && setting->height == size.y) return *setting;

  TextStyle style = wanted;
  TextLayout layout(text, style);
  while (!HasRoomFor(layout) && style.fontSize * kShrinkStep >= minFontSize && minFontSize > 0) {
    style.fontSize *= kShrinkStep;
    layout = TextLayout(text, style);
  }
  setting = Setting{text, wanted, size.y, style.fontSize, std::move(layout)};
  return *setting;
}

bool Text::HasRoomFor(const TextLayout& layout) const {
  return !layout.splitsAWord && (size.y <= 0 || layout.bounds.Height() <= size.y);
}

Vec2 Text::Shift() const {
  const float height = Typeset().layout.bounds.Height();
  if (verticalAlign == VerticalAlign::Middle) return {0, height / 2};
  return {0, verticalAlign == VerticalAlign::Top ? size.y / 2 : height - size.y / 2};
}

}  // namespace lumo
