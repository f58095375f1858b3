#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <list>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"

namespace lumo {
namespace {

// Close enough together that a glyph is never shrunk so far that its strokes break up.
constexpr std::array kSizes{12, 16, 20, 26, 34, 44, 56, 72, 92, 120, 160, 220};  // pixels per em
constexpr int kMargin = 1;                                                       // pixels; lets the edges fade

}  // namespace

struct Font::Faces {
  Faces() {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
  }
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;
  ~Faces() { FT_Done_FreeType(library); }

  FT_Face Open(const std::string& path) {
    // A copy of the program's own: read in place, every glyph drawn for the first time mapped the 2 MB of the package
    // around the font, and kept them until the room was left.
    const std::string& bytes = files.emplace_back(Service<Assets>().Read(path).value_or(""));
    const auto* start = reinterpret_cast<const FT_Byte*>(bytes.data());
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, start, static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
      throw std::runtime_error("cannot read the font " + path);
    }
    return face;
  }

  FT_Face Of(bool isBold) const { return isBold ? bold : plain; }

  std::list<std::string> files;  // of the faces, which read them for as long as they last
  FT_Library library = nullptr;  // owns the faces
  FT_Face plain = nullptr;
  FT_Face bold = nullptr;
};

Font::Font() : faces(std::make_unique<Faces>()) {
  faces->plain = faces->Open("common/Quicksand-Medium.ttf");
  faces->bold = faces->Open("common/Quicksand-Bold.ttf");
}

Font::~Font() = default;

bool Font::Has(char32_t code) const { return FT_Get_Char_Index(faces->plain, code) != 0; }

float Font::Advance(char32_t code, bool bold) {
  const auto [entry, isNew] = advances.try_emplace({code, bold}, 0.0F);
  if (FT_Face face = faces->Of(bold); isNew && FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0) {
    entry->second = static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
  }
  return entry->second;
}

const Sprite& Font::Glyph(char32_t code, bool bold, float pixelsPerEm) {
  const int size = *std::lower_bound(kSizes.begin(), kSizes.end() - 1, pixelsPerEm);
  const auto [entry, isNew] = glyphs.try_emplace({code, bold, size});
  if (isNew) entry->second = Rasterise(code, bold, size);
  return entry->second;
}

Sprite Font::Rasterise(char32_t code, bool bold, int pixelsPerEm) {
  FT_Face face = faces->Of(bold);
  FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
  if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
  const FT_Bitmap& ink = face->glyph->bitmap;
  const auto width = static_cast<int>(ink.width);
  const auto height = static_cast<int>(ink.rows);
  if (width == 0 || height == 0) return {};

  Bitmap pixels(width + 2 * kMargin, height + 2 * kMargin);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t cover = ink.buffer[y * ink.pitch + x];
      pixels.At(x + kMargin, y + kMargin) = {cover, cover, cover, cover};
    }
  }
  const Vec2 origin(kMargin - face->glyph->bitmap_left, kMargin + height - face->glyph->bitmap_top);
  const Vec2 pivot = origin / Vec2(pixels.width, pixels.height);
  return {Texture(std::move(pixels)), pivot, static_cast<float>(pixelsPerEm)};
}

}  // namespace lumo
