#pragma once

#include <optional>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Boxed.h"
#include "engine/ui/TextLayout.h"

namespace lumo {

enum class VerticalAlign { Top, Middle, Bottom };
LUMO_ENUM(VerticalAlign, Top, Middle, Bottom)

/// Writing, on a canvas or in the world. It wraps at the width of `size` and shrinks until it fits; a side of 0 sets no
/// limit. It knows the tags <b>, <br> and <size=60%>.
class Text : public Renderer, public Boxed {
  LUMO_COMPONENT(Text, Renderer, text, size, fontSize, minFontSize, bold, richText, align, verticalAlign, SetText)

 public:
  void SetText(std::string value) { text = std::move(value); }

  /// Whether all of it shows within `size`, with no word split and no letter that the font lacks.
  bool Fits() const;

  /// After shrinking.
  float ShownFontSize() const { return Typeset().fontSize; }

  /// Where one more letter would start, at the middle of its line's height.
  Vec2 EndPoint() const { return Typeset().layout.end + Shift(); }

  Rect LocalBounds() const override;
  void Draw(Painter& painter) const override;

  std::string text;
  float fontSize = 0.7F;     // the height of an em
  float minFontSize = 0.3F;  // it shrinks no further
  bool bold = false;
  bool richText = true;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;

 private:
  struct Setting {
    std::string text;
    TextStyle style;
    float height;
    float fontSize;
    TextLayout layout;
  };

  /// Sets the text anew if a field has changed.
  const Setting& Typeset() const;
  bool HasRoomFor(const TextLayout& layout) const;
  Vec2 Shift() const;

  mutable std::optional<Setting> setting;
};

}  // namespace lumo
