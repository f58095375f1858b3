#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Bitmap.h"

namespace lumo {

/// Where a tile was put. It stays there until the atlas needs the room for something seen more recently.
struct AtlasSlot {
  uint64_t lease = 0;
  uint16_t block = 0, x = 0, y = 0;
};

/// The one texture that everything is drawn from: a cache of the tiles lately on screen. Needs a current GL context.
/// It grows, to eight rows of blocks and then by two, when one picture needs more tiles than it holds, and shrinks
/// again when pictures have long needed only a small part of it (the loading screen after a room, say): the memory
/// follows what is on screen.
class Atlas {
 public:
  static constexpr int kBlockSize = 256;
  static constexpr int kColumns = 15;
  static constexpr int kFewestRows = 4;  // 16 MB
  static constexpr int kMostRows = 16;   // 63 MB
  /// Rows added at a time beyond eight: the largest rooms need ten rows (39 MB), where growing by four made twelve (47
  /// MB).
  static constexpr int kGrowthRows = 2;
  /// Pictures in a row that use at most a quarter of the blocks before the atlas halves.
  static constexpr int kCalmPictures = 120;

  static constexpr int kWidth = kColumns * kBlockSize + 16;  // the last strip holds the white patch
  /// The middle of a white patch, for plain colours.
  static constexpr float kWhiteX = kWidth - 8;
  static constexpr float kWhiteY = 8;

  /// `flush` must draw all that is queued; it is called before a tile that is still waited for gets overwritten.
  explicit Atlas(std::function<void()> flush);
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  int Height() const { return rows * kBlockSize; }

  /// Whether the slot still holds its tile; if so, it is kept until the next flush.
  bool Use(const AtlasSlot& slot) {
    if (slot.block >= blocks.size() || blocks[slot.block].lease != slot.lease) return false;
    blocks[slot.block].lastBatch = batch;
    return true;
  }
  AtlasSlot Add(const Bitmap& tile);
  void Overwrite(const AtlasSlot& slot, const Bitmap& tile);
  /// Tells that nothing queued refers to any slot now.
  void OnFlushed() { ++batch; }
  /// Tells that a new picture begins, for the atlas to weigh how much of it the last one needed.
  void OnPictureStarted();
  void Bind() const;
  /// Counts the tiles written so far.
  uint64_t Changes() const { return changes; }

 private:
  /// A square of the atlas, divided into shelves of equal height, which are filled from the left with tiles of any
  /// width, one shelf after the other: tiles of about the same height share a block, however wide each is.
  struct Block {
    uint64_t lease = UINT64_MAX;
    uint64_t lastBatch = 0;
    int shelves = 0;  // none while the block is unused
    int shelf = 0;    // the one being filled
    int x = 0;        // where on it the next tile goes
  };

  Block& BlockWithRoom(int width, int shelves);
  /// A new texture of that many rows of blocks, empty but for the white patch: every tile is unpacked again.
  void Make(int rowCount);
  /// Frees the texture that was deleted last.
  static void LetGoOfDeleted();

  std::function<void()> flush;
  std::vector<Block> blocks;
  int rows = 0;
  uint64_t batch = 1;
  uint64_t pictureStart = 1;  // the first batch of the picture being drawn
  int calmPictures = 0;
  uint64_t changes = 0;
  unsigned texture = 0;
};

}  // namespace lumo
