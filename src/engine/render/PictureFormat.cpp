/*
 * Packs a bitmap into one entry and reads it back. Encoding cuts each level into tiles, drops
 * those that would show nothing, and joins a header, the tile tables of all levels and the
 * compressed pixels. Parsing checks the header and tables but unpacks nothing; DecodeTile later
 * finds a tile's pixels by its offset. Both directions must agree on the gutter and on the raw
 * layout of Header and PictureTile.
 */
#include "engine/render/PictureFormat.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace lumo {
namespace {

constexpr uint32_t kMagic = 0x3150'4d4c;  // "LMP1"
// The pixels that a tile covers itself: 256 less a gutter on both sides leaves 254.
constexpr int kTileSize = kTileSpan - 2 * kTileGutter;
constexpr uint32_t kMaxLevels = 4;
constexpr int kSmallestHalvedSide = 8;
constexpr int kCompression = 3;

// Copied to and from the entry as raw bytes, so the order and size of its fields are part of the
// format. A change here makes existing entries unreadable unless they are encoded again.
struct Header {
  uint32_t magic = kMagic;
  PictureFrame frame;
  int32_t width = 0, height = 0;
  uint32_t tileCounts[kMaxLevels] = {};
  uint32_t levelCount = 0;
};

/// Pixels from `left`, `top` up to but without `right`, `bottom`.
struct Area {
  int left, top, right, bottom;

  // Within gives crossed sides for areas that do not meet, which counts as empty here.
  bool Empty() const { return left >= right || top >= bottom; }
  Area Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
  Area Within(const Area& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};

/// The sides that are painted from corner to corner. Those are meant to meet something, such as the next wall panel,
/// and end sharply; the others fade out over a pixel, which keeps them smooth when the sprite turns.
struct HardEdges {
  bool left = true, top = true, right = true, bottom = true;

  explicit HardEdges(const Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
      // One fully clear pixel is enough to make a side soft, while a faint one still counts as
      // painted.
      left &= bitmap.At(0, y).a > 0;
      right &= bitmap.At(bitmap.width - 1, y).a > 0;
    }
    for (int x = 0; x < bitmap.width; ++x) {
      top &= bitmap.At(x, 0).a > 0;
      bottom &= bitmap.At(x, bitmap.height - 1).a > 0;
    }
  }
};

Pixel Sample(const Bitmap& bitmap, const HardEdges& hard, int x, int y) {
  // Past a soft side lies clear, which makes the fade. Past a hard side the nearest edge pixel
  // repeats, so that filtering does not darken the edge.
  if ((x < 0 && !hard.left) || (y < 0 && !hard.top) || (x >= bitmap.width && !hard.right) ||
      (y >= bitmap.height && !hard.bottom)) {
    return {};
  }
  return bitmap.At(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1));
}

Bitmap Cut(const Bitmap& bitmap, const HardEdges& hard, const Area& area) {
  Bitmap cut(area.right - area.left, area.bottom - area.top);
  const Area inside = area.Within({0, 0, bitmap.width, bitmap.height});
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      Pixel* to = &cut.At(x - area.left, y - area.top);
      if (x == inside.left && y >= inside.top && y < inside.bottom && !inside.Empty()) {
        // The stretch of a row that lies inside the bitmap is copied at once, and only pixels
        // outside go through Sample. In a row from -1 to 255 of a wider bitmap, -1 is sampled,
        // then 255 pixels are copied and `x` is set to 254, which the loop steps past.
        std::copy_n(&bitmap.At(x, y), inside.right - x, to);
        x = inside.right - 1;
      } else {
        *to = Sample(bitmap, hard, x, y);
      }
    }
  }
  return cut;
}

Bitmap Halved(const Bitmap& bitmap, const HardEdges& hard) {
  // An odd side rounds up: 5 pixels become 3. The sixth column that this needs comes from Sample,
  // so it repeats the edge or is clear, as the side demands.
  Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Bitmap rows = Cut(bitmap, hard, {0, 2 * y, 2 * half.width, 2 * y + 2});
    const Pixel* upper = &rows.At(0, 0);
    const Pixel* lower = &rows.At(0, 1);
    Pixel* to = &half.At(0, y);
    for (int x = 0; x < half.width; ++x, upper += 2, lower += 2) {
      const auto mean = [&](uint8_t Pixel::* channel) {
        // Adding 2 rounds to the nearest value: 255, 255, 0 and 0 give 128. The largest sum is
        // 1022, which still yields 255.
        return static_cast<uint8_t>(
            (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4);
      };
      to[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

/// The part of `area` that shows anything once filtered.
Area PaintedPart(const Bitmap& bitmap, const Area& area) {
  // Looks one pixel past the area, because filtering carries a painted pixel over to its
  // neighbours. If a tile covers 0 to 254 and only column 254 is painted, just outside, the result
  // is column 253.
  const Area search = area.Grown(1).Within({0, 0, bitmap.width, bitmap.height});
  // Starts inside out, so the first painted row sets all sides and an area without any stays
  // empty.
  Area painted{search.right, search.bottom, search.left, search.top};
  for (int y = search.top; y < search.bottom; ++y) {
    const Pixel* row = &bitmap.At(0, y);
    int left = search.left, right = search.right;
    while (left < right && row[left].a == 0) ++left;
    while (left < right && row[right - 1].a == 0) --right;
    if (left == right) continue;
    painted = {std::min(painted.left, left), std::min(painted.top, y), std::max(painted.right, right), y + 1};
  }
  return painted.Empty() ? painted : painted.Grown(1).Within(area);
}

void Compress(const Bitmap& pixels, std::string& out) {
  // Each thread keeps its own context, which saves making one for every tile and lets several
  // threads encode at once.
  thread_local const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
  const size_t start = out.size(), size = pixels.pixels.size() * sizeof(Pixel);
  // Makes room for the worst case, then cuts the string back to the bytes written.
  out.resize(start + ZSTD_compressBound(size));
  out.resize(start + ZSTD_compressCCtx(context.get(), &out[start], out.size() - start, pixels.pixels.data(), size,
                                       kCompression));
}

PictureTile EncodeTile(const Bitmap& stored, const Area& area, std::string& compressed) {
  PictureTile tile;
  tile.x = static_cast<int16_t>(area.left);
  tile.y = static_cast<int16_t>(area.top);
  tile.width = static_cast<int16_t>(area.right - area.left);
  tile.height = static_cast<int16_t>(area.bottom - area.top);
  // `stored` includes the gutter, so a tile is solid or opaque only if the neighbours' pixels that
  // filtering may reach are too. A solid one returns before compression and keeps 0 bytes.
  if (std::ranges::all_of(stored.pixels, [&](Pixel pixel) { return pixel == stored.pixels[0]; })) {
    tile.fill = PictureTile::Fill::kSolid;
    tile.color = stored.pixels[0];
    return tile;
  }
  if (std::ranges::all_of(stored.pixels, [](Pixel pixel) { return pixel.a == 255; })) {
    tile.fill = PictureTile::Fill::kOpaque;
  }
  // Offsets count from the start of the compressed part, since the tables before it are not
  // complete yet.
  tile.offset = static_cast<uint32_t>(compressed.size());
  Compress(stored, compressed);
  tile.bytes = static_cast<uint32_t>(compressed.size()) - tile.offset;
  return tile;
}

uint32_t EncodeLevel(const Bitmap& bitmap, const HardEdges& hard, std::vector<PictureTile>& tiles,
                     std::string& compressed) {
  const size_t before = tiles.size();
  // A soft side adds one pixel outside the bitmap for its fade. With both sides soft, a width of
  // 300 runs from -1 to 301, with tiles starting at -1 and 253.
  const Area whole{hard.left ? 0 : -1, hard.top ? 0 : -1, bitmap.width + (hard.right ? 0 : 1),
                   bitmap.height + (hard.bottom ? 0 : 1)};
  for (int y = whole.top; y < whole.bottom; y += kTileSize) {
    for (int x = whole.left; x < whole.right; x += kTileSize) {
      const Area area = PaintedPart(bitmap, whole.Within({x, y, x + kTileSize, y + kTileSize}));
      if (!area.Empty()) tiles.push_back(EncodeTile(Cut(bitmap, hard, area.Grown(kTileGutter)), area, compressed));
    }
  }
  return static_cast<uint32_t>(tiles.size() - before);
}

bool IsSound(const PictureTile& tile, size_t compressedBytes) {
  return tile.width > 0 && tile.width <= kTileSize && tile.height > 0 && tile.height <= kTileSize &&
         uint64_t{tile.offset} + tile.bytes <= compressedBytes;
}

}  // namespace

std::string EncodePicture(const Bitmap& bitmap, const PictureFrame& frame) {
  Header header{.frame = frame, .width = bitmap.width, .height = bitmap.height};
  std::vector<PictureTile> tiles;
  std::string compressed;
  if (!bitmap.pixels.empty()) {
    // Taken from the full size and used for all levels, so a side does not turn from hard to soft
    // as the picture shrinks.
    const HardEdges hard(bitmap);
    Bitmap smaller;
    for (const Bitmap* level = &bitmap;; level = &smaller) {
      header.tileCounts[header.levelCount++] = EncodeLevel(*level, hard, tiles, compressed);
      // The size is tested after a level is stored, so the last may be smaller than the limit: a
      // shorter side of 20 gives levels of 20, 10 and 5.
      if (header.levelCount == kMaxLevels || std::min(level->width, level->height) < kSmallestHalvedSide) break;
      // `level` may point to `smaller` itself; this works because Halved returns a new bitmap
      // before the old one is replaced.
      smaller = Halved(*level, hard);
    }
  }
  std::string entry(reinterpret_cast<const char*>(&header), sizeof header);
  entry.append(reinterpret_cast<const char*>(tiles.data()), tiles.size() * sizeof(PictureTile));
  return entry + compressed;
}

std::optional<Picture> ParsePicture(std::string_view entry) {
  Header header;
  if (entry.size() < sizeof header) return std::nullopt;
  // Copied out because the entry's bytes may not be aligned for a Header.
  std::memcpy(&header, entry.data(), sizeof header);
  entry.remove_prefix(sizeof header);
  // The level count must be checked before it is used to index `tileCounts`.
  if (header.magic != kMagic || header.levelCount > kMaxLevels) return std::nullopt;
  if (header.width < 0 || header.height < 0 || std::max(header.width, header.height) > INT16_MAX) return std::nullopt;

  Picture picture;
  picture.frame = header.frame;
  picture.width = header.width;
  picture.height = header.height;
  for (uint32_t level = 0; level < header.levelCount; ++level) {
    const size_t bytes = header.tileCounts[level] * sizeof(PictureTile);
    // Compared before the table is allocated, so a damaged count cannot claim more memory than the
    // entry could fill.
    if (entry.size() < bytes) return std::nullopt;
    auto& tiles = picture.levels.emplace_back(header.tileCounts[level]);
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): its size is checked above
    std::copy_n(entry.data(), bytes, reinterpret_cast<char*>(tiles.data()));
    entry.remove_prefix(bytes);
  }
  picture.compressed = entry;
  for (const auto& tiles : picture.levels) {
    // Tiles can be checked only now: the size of the compressed part is known once all tables are
    // taken off.
    if (!std::ranges::all_of(tiles, [&](const PictureTile& tile) { return IsSound(tile, entry.size()); })) {
      return std::nullopt;
    }
  }
  return picture;
}

Bitmap DecodeTile(const Picture& picture, const PictureTile& tile) {
  return DecodeTile(tile, picture.compressed.substr(tile.offset, tile.bytes));
}

Bitmap DecodeTile(const PictureTile& tile, std::string_view compressed) {
  Bitmap stored(tile.width + 2 * kTileGutter, tile.height + 2 * kTileGutter, tile.color);
  if (tile.fill == PictureTile::Fill::kSolid) return stored;
  thread_local const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
  const size_t size = stored.pixels.size() * sizeof(Pixel);
  // An error code from zstd does not equal the expected size either, so one comparison catches
  // failure and short output. All pixels are then cleared, as some may already be written.
  if (ZSTD_decompressDCtx(context.get(), stored.pixels.data(), size, compressed.data(), compressed.size()) != size) {
    std::ranges::fill(stored.pixels, Pixel{});
  }
  return stored;
}

Bitmap DecodePicture(const Picture& picture) {
  Bitmap bitmap(picture.width, picture.height);
  if (picture.levels.empty()) return bitmap;
  for (const PictureTile& tile : picture.levels[0]) {
    const Bitmap stored = DecodeTile(picture, tile);
    const Area area =
        Area{tile.x, tile.y, tile.x + tile.width, tile.y + tile.height}.Within({0, 0, bitmap.width, bitmap.height});
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        bitmap.At(x, y) = stored.At(x - tile.x + kTileGutter, y - tile.y + kTileGutter);
      }
    }
  }
  return bitmap;
}

}  // namespace lumo
