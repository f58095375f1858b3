#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/render/Sprite.h"

namespace lumo {

/// The game's typeface in its two weights, as a Service. Lengths are in ems.
class Font {
 public:
  /// Throws if the common package lacks the font files.
  Font();
  ~Font();

  bool Has(char32_t code) const;
  float Advance(char32_t code, bool bold);

  /// A white picture of the letter with its pivot on the baseline, fine enough to be shown at this size. None for a
  /// blank.
  const Sprite& Glyph(char32_t code, bool bold, float pixelsPerEm);

 private:
  struct Faces;

  Sprite Rasterise(char32_t code, bool bold, int pixelsPerEm);

  std::unique_ptr<Faces> faces;
  std::map<std::tuple<char32_t, bool>, float> advances;
  std::map<std::tuple<char32_t, bool, int>, Sprite> glyphs;
};

}  // namespace lumo
