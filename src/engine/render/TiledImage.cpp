/*
 * Splits pictures into tiles at several levels, each level half the size of the one before, and
 * produces a tile's pixels when Load is called. BakedImage unpacks tiles from compressed data,
 * while WritableImage computes them from a bitmap that can change. Edit flags the tiles a change
 * touches, and whoever fetches tiles reloads those and clears the flag. Blurred works for both
 * kinds, as it starts from Whole.
 */
#include "engine/render/TiledImage.h"

#include <algorithm>
#include <array>

namespace lumo {
namespace {

// A stored tile has a gutter on both sides, so neighbouring tiles advance by the span less two
// gutters.
constexpr int kTileSize = kTileSpan - 2 * kTileGutter;
constexpr int kWritableLevels = 4;

/// A weighted mean of pixels.
class Mixer {
 public:
  // A negative weight takes back a pixel added earlier. The sums are integers, so it cancels
  // exactly; the total must be above 0 when Mean is called.
  void Add(Pixel pixel, int weight = 1) {
    sum = {sum[0] + pixel.r * weight, sum[1] + pixel.g * weight, sum[2] + pixel.b * weight, sum[3] + pixel.a * weight};
    total += weight;
  }
  Pixel Mean() const { return {Channel(0), Channel(1), Channel(2), Channel(3)}; }

 private:
  uint8_t Channel(int index) const { return static_cast<uint8_t>((sum[index] + total / 2) / total); }

  std::array<int, 4> sum{};
  int total = 0;
};

Pixel Nearest(const Bitmap& bitmap, int x, int y) {
  return bitmap.At(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1));
}

/// Smears the rows and turns them into columns, so that a second call smears the other way and turns them back.
Bitmap SmearAndTurn(const Bitmap& from, float radius) {
  constexpr int kWhole = 16;
  const int reach = static_cast<int>(radius);
  // The fraction of the radius becomes a weight in sixteenths for the pixel beyond each end.
  // Radius 2.5 gives reach 2 and rim 8: five whole pixels and two halves, a total weight of 96.
  const int rim = static_cast<int>((radius - static_cast<float>(reach)) * kWhole);
  Bitmap to(from.height, from.width);
  for (int y = 0; y < from.height; ++y) {
    Mixer window;
    for (int x = -reach; x <= reach; ++x) window.Add(Nearest(from, x, y), kWhole);
    for (int x = 0; x < from.width; ++x) {
      Mixer withRim = window;
      withRim.Add(Nearest(from, x - reach - 1, y), rim);
      withRim.Add(Nearest(from, x + reach + 1, y), rim);
      to.At(y, x) = withRim.Mean();
      // Slides the window by one pixel, so the cost per pixel does not grow with the radius.
      // Nearest clamps alike for both calls, so what leaves is just what once came in.
      window.Add(Nearest(from, x - reach, y), -kWhole);
      window.Add(Nearest(from, x + reach + 1, y), kWhole);
    }
  }
  return to;
}

}  // namespace

// Keeps one result, for the last radius. The reference dies when another radius is asked for or,
// in a WritableImage, at the next Edit.
TiledImage& TiledImage::Blurred(float radius) {
  if (!blurred || blurRadius != radius) {
    Bitmap pixels = Whole();
    // The number of passes must be even, or the picture ends up turned. Four give two smears each
    // way, and two of half the radius reach the full radius together.
    for (int pass = 0; pass < 4; ++pass) pixels = SmearAndTurn(pixels, radius / 2);
    blurred = std::make_unique<WritableImage>(std::move(pixels));
    blurRadius = radius;
  }
  return *blurred;
}

BakedImage::BakedImage(Picture parsed, const Package* source)
    : TiledImage(parsed.width, parsed.height), picture(std::move(parsed)), source(source) {
  for (const auto& tiles : picture.levels) {
    auto& level = levels.emplace_back();
    for (const PictureTile& tile : tiles) level.push_back({tile, {}, false});
  }
}

Bitmap BakedImage::Load(int /*level*/, const PictureTile& tile) const {
  if (!source || tile.fill == PictureTile::Fill::kSolid) return DecodeTile(picture, tile);
  // A tile's compressed bytes are a few kB, but touched in the mapping they map the whole cached block of 2 MB around
  // them while it is unpacked, which in a room's first picture raised the peak of a tour. Read from the file, they map
  // nothing.
  thread_local std::vector<char> buffer;
  const std::optional<std::string_view> bytes =
      source->Copy(picture.compressed.substr(tile.offset, tile.bytes), buffer);
  return DecodeTile(tile, bytes.value_or(std::string_view()));
}

Bitmap BakedImage::Whole() const {
  if (source) source->NoteRead();
  Bitmap pixels = DecodePicture(picture);
  // Comes after decoding, which still reads these bytes.
  if (source) source->GiveBackPagesOf(picture.compressed);
  return pixels;
}

WritableImage::WritableImage(Bitmap pixels) : TiledImage(pixels.width, pixels.height), bitmap(std::move(pixels)) {
  // Stops before the shorter side shrinks to 0, so an empty picture has no levels. Sizes round up:
  // 100 by 5 gets three levels, the last 25 by 2.
  for (int level = 0; level < kWritableLevels && std::min(width, height) >> level > 0; ++level) {
    const int columns = ((width - 1) >> level) + 1, rows = ((height - 1) >> level) + 1;
    auto& tiles = levels.emplace_back();
    for (int y = 0; y < rows; y += kTileSize) {
      for (int x = 0; x < columns; x += kTileSize) {
        Tile& tile = tiles.emplace_back();
        tile.x = static_cast<int16_t>(x);
        tile.y = static_cast<int16_t>(y);
        tile.width = static_cast<int16_t>(std::min(kTileSize, columns - x));
        tile.height = static_cast<int16_t>(std::min(kTileSize, rows - y));
      }
    }
  }
}

Bitmap WritableImage::Load(int level, const PictureTile& tile) const {
  const int step = 1 << level;
  Bitmap stored(tile.width + 2 * kTileGutter, tile.height + 2 * kTileGutter);
  for (int y = 0; y < stored.height; ++y) {
    for (int x = 0; x < stored.width; ++x) {
      // Starts a gutter's width outside the tile, so the rim holds the neighbours' pixels, or the
      // repeated edge of the picture, for filtering across the seam.
      const int left = (tile.x + x - kTileGutter) * step, top = (tile.y + y - kTileGutter) * step;
      if (level == 0) {
        stored.At(x, y) = Nearest(bitmap, left, top);
        continue;
      }
      Mixer block;
      // Walks the block of step by step pixels with one counter: at level 2, i = 6 is column 2,
      // row 1.
      for (int i = 0; i < step * step; ++i) block.Add(Nearest(bitmap, left + (i & (step - 1)), top + (i >> level)));
      stored.At(x, y) = block.Mean();
    }
  }
  return stored;
}

// Call it before each change, with the area to be written: a reference kept from an earlier call
// marks nothing.
Bitmap& WritableImage::Edit(int left, int top, int columns, int rows) {
  blurred.reset();
  for (int level = 0; level < Levels(); ++level) {
    const auto touches = [level](int from, int count, int tileFrom, int tileCount) {
      // Compares in the level's own pixels, widened by the gutter, since a tile also stores its
      // neighbours' rim. Columns 10 to 13 become 5 to 6 at level 1.
      return from >> level < tileFrom + tileCount + kTileGutter &&
             (from + count - 1) >> level >= tileFrom - kTileGutter;
    };
    for (Tile& tile : levels[level]) {
      // Adds to the flag, so an earlier change that has not been fetched yet is not lost.
      tile.changed |= touches(left, columns, tile.x, tile.width) && touches(top, rows, tile.y, tile.height);
    }
  }
  return bitmap;
}

}  // namespace lumo
