#include "engine/ui/TextLayout.h"

#include <bit>
#include <charconv>
#include <span>

#include "engine/system/Service.h"
#include "engine/ui/Font.h"

namespace lumo {
namespace {

using Letter = TextLayout::Letter;

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kLineHeight = 1.25F;  // ems
constexpr float kAscent = 0.975F;     // ems; puts capitals in the middle of their line

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return kReplacement;
    code = code << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
    text.remove_prefix(1);
  }
  return code;
}

/// Reads a text into letters, minding its tags. Anything else in angle brackets is shown as it stands.
class Reader {
 public:
  Reader(std::string_view text, const TextStyle& style) : rest(text), style(style), bold(style.bold) {}

  std::vector<Letter> ReadAll() {
    while (!rest.empty()) {
      if (!style.richText || !TakeTag()) Add(TakeCharacter(rest));
    }
    return std::move(letters);
  }

 private:
  bool Take(std::string_view tag) {
    if (!rest.starts_with(tag)) return false;
    rest.remove_prefix(tag.size());
    return true;
  }

  bool TakeTag() {
    if (Take("<b>")) {
      bold = true;
    } else if (Take("</b>")) {
      bold = style.bold;
    } else if (Take("<br>")) {
      Add('\n');
    } else if (Take("</size>")) {
      scale = 1;
    } else {
      return TakeSize();
    }
    return true;
  }

  bool TakeSize() {
    constexpr std::string_view kOpening = "<size=";
    if (!rest.starts_with(kOpening)) return false;
    unsigned percent = 0;
    const auto [end, error] = std::from_chars(rest.begin() + kOpening.size(), rest.end(), percent);
    const std::string_view after(end, rest.end());
    if (error != std::errc() || !after.starts_with("%>")) return false;
    scale = static_cast<float>(percent) / 100;
    rest = after.substr(2);
    return true;
  }

  void Add(char32_t code) {
    if (code == '\t') code = ' ';
    if (code < ' ' && code != '\n') return;
    const float size = style.fontSize * scale;
    letters.push_back({code, bold, size, code == '\n' ? 0 : Service<Font>().Advance(code, bold) * size});
  }

  std::string_view rest;
  const TextStyle& style;
  bool bold;
  float scale = 1;
  std::vector<Letter> letters;
};

bool IsBlank(const Letter& letter) { return letter.code == ' ' || letter.code == '\n'; }

/// How many of the letters go on the next line, with the blank that ends it.
size_t LineLength(std::span<const Letter> letters, float maxWidth, bool& splitsAWord) {
  size_t lastBreak = 0;
  float width = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].code == '\n') return i + 1;
    width += letters[i].advance;
    if (maxWidth > 0 && width > maxWidth && i > 0 && !IsBlank(letters[i])) {
      splitsAWord = splitsAWord || lastBreak == 0;
      return lastBreak > 0 ? lastBreak : i;
    }
    if (letters[i].code == ' ' || letters[i].code == '-') lastBreak = i + 1;
  }
  return letters.size();
}

float InkWidth(std::span<const Letter> line) {
  while (!line.empty() && IsBlank(line.back())) line = line.first(line.size() - 1);
  float width = 0;
  for (const Letter& letter : line) width += letter.advance;
  return width;
}

float LeftEdge(float lineWidth, const TextStyle& style) {
  if (style.align == Align::Center) return -lineWidth / 2;
  return style.align == Align::Left ? -style.width / 2 : style.width / 2 - lineWidth;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : letters(Reader(text, style).ReadAll()) {
  std::span<Letter> rest = letters;
  float top = 0;
  do {
    const std::span<Letter> line = rest.first(LineLength(rest, style.width, splitsAWord));
    rest = rest.subspan(line.size());
    const float size = line.empty() ? style.fontSize : std::ranges::max(line, {}, &Letter::fontSize).fontSize;
    const float width = InkWidth(line);
    float x = LeftEdge(width, style);
    const Rect box{{x, top - size * kLineHeight}, {x + width, top}};
    for (Letter& letter : line) {
      letter.origin = {x, top - size * kAscent};
      x += letter.advance;
      lacksALetter = lacksALetter || (!IsBlank(letter) && !Service<Font>().Has(letter.code));
    }
    bounds = lines++ == 0 ? box : bounds.Union(box);
    end = {x, box.Center().y};
    top = box.min.y;
  } while (!rest.empty());
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters.push_back(TakeCharacter(text));
  return characters;
}

}  // namespace lumo
