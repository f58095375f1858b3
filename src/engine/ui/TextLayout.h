#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Type.h"
#include "engine/system/Math.h"

namespace lumo {

enum class Align { Left, Center, Right };
LUMO_ENUM(Align, Left, Center, Right)

/// How a text is to be set.
struct TextStyle {
  float fontSize = 1;  // the height of an em
  bool bold = false;
  bool richText = true;  // whether <b>, <br> and <size=60%> are tags
  Align align = Align::Center;
  float width = 0;  // lines wrap here; 0 for never

  bool operator==(const TextStyle&) const = default;
};

/// A text set in lines that run down from y = 0. They are aligned within `width`, centred on x = 0, or else at x = 0.
struct TextLayout {
  struct Letter {
    char32_t code = 0;
    bool bold = false;
    float fontSize = 1;
    float advance = 0;
    Vec2 origin{0};  // on the baseline
  };

  TextLayout() = default;
  TextLayout(std::string_view text, const TextStyle& style);

  std::vector<Letter> letters;
  Rect bounds;
  Vec2 end{0};  // the middle of the line's height, after the last letter
  int lines = 0;
  bool splitsAWord = false;
  bool lacksALetter = false;  // the font has no picture for one
};

/// Malformed bytes read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace lumo
