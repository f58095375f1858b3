#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

// A baked picture is one package entry: the picture at a few halving sizes, each cut into separately compressed
// tiles. The renderer gathers the tiles that are on screen, from whatever package, into one atlas. So a room is a few
// draw calls, costs memory only for what it shows, and a changed drawing re-bakes nothing but itself.

namespace lumo {

/// The density at which pictures are baked, unless a drawing asks for less.
inline constexpr float kPixelsPerUnit = 100;
/// Every tile is stored with this many of its neighbours' pixels around it, so that filtering shows no seam.
inline constexpr int kTileGutter = 1;
/// The longest side of a stored tile, gutters included.
inline constexpr int kTileSpan = 256;

/// The name of the package entry that holds the sprite with this GUID.
inline std::string PictureEntry(std::string_view guid) { return "picture:" + std::string(guid); }

/// How a bitmap lies in the world.
struct PictureFrame {
  float width = 0, height = 0;       // of the whole bitmap, in world units
  float pivotX = 0.5, pivotY = 0.5;  // as shares of the size, from the bottom left corner
};

/// A rectangle of one level's pixels, counted from the top left; a soft edge reaches one pixel outside the picture.
struct PictureTile {
  enum class Fill : uint32_t { kBlended, kOpaque, kSolid };

  int16_t x = 0, y = 0, width = 0, height = 0;
  Fill fill = Fill::kBlended;
  Pixel color;                     // of a solid tile, which stores no pixels
  uint32_t offset = 0, bytes = 0;  // of the compressed pixels
};

/// A baked picture, read in place from its entry.
struct Picture {
  PictureFrame frame;
  int width = 0, height = 0;                     // pixels of level 0
  std::vector<std::vector<PictureTile>> levels;  // each half the size of the one before; clear tiles are left out
  std::string_view compressed;
};

/// The bytes of a picture's entry. Safe to call from several threads.
std::string EncodePicture(const Bitmap& bitmap, const PictureFrame& frame);

/// Reads the table of tiles and no pixels; none if the entry is damaged. `entry` must outlive the result.
std::optional<Picture> ParsePicture(std::string_view entry);

/// A tile's pixels with their gutter; clear if they are damaged.
Bitmap DecodeTile(const Picture& picture, const PictureTile& tile);

/// The same from a copy of the tile's compressed bytes.
Bitmap DecodeTile(const PictureTile& tile, std::string_view compressed);

/// The bitmap that was encoded.
Bitmap DecodePicture(const Picture& picture);

}  // namespace lumo
