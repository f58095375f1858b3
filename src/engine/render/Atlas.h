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
class Atlas {
 public:
  static constexpr int kBlockSize = 256;
  static constexpr int kColumns = 15;
  static constexpr int kRows = 16;

  static constexpr int kWidth = kColumns * kBlockSize + 16;  // the last strip holds the white patch
  static constexpr int kHeight = kRows * kBlockSize;
  /// The middle of a white patch, for plain colours.
  static constexpr float kWhiteX = kWidth - 8;
  static constexpr float kWhiteY = 8;

  /// `flush` must draw all that is queued; it is called before a tile that is still waited for gets overwritten.
  explicit Atlas(std::function<void()> flush);
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  /// Whether the slot still holds its tile; if so, it is kept until the next flush.
  bool Use(const AtlasSlot& slot) {
    if (blocks[slot.block].lease != slot.lease) return false;
    blocks[slot.block].lastBatch = batch;
    return true;
  }
  AtlasSlot Add(const Bitmap& tile);
  void Overwrite(const AtlasSlot& slot, const Bitmap& tile);
  /// Tells that nothing queued refers to any slot now.
  void OnFlushed() { ++batch; }
  void Bind() const;
  /// Counts the tiles written so far.
  uint64_t Changes() const { return changes; }

 private:
  /// A square of the atlas, divided into equal cells.
  struct Block {
    uint64_t lease = UINT64_MAX;
    uint64_t lastBatch = 0;
    int across = 0, down = 0, filled = 0;
  };

  Block& BlockWithRoom(int across, int down);

  std::function<void()> flush;
  std::vector<Block> blocks;
  uint64_t batch = 1;
  uint64_t changes = 0;
  unsigned texture = 0;
};

}  // namespace lumo
