#include "engine/render/Atlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>

#include "engine/render/PictureFormat.h"

namespace lumo {
namespace {

static_assert(Atlas::kBlockSize == kTileSpan);

/// How many shelves a block holds for tiles of that height.
int ShelvesFor(int height) {
  for (const int shelves : {8, 6, 5, 4, 3, 2}) {
    if (height <= Atlas::kBlockSize / shelves) return shelves;
  }
  return 1;
}

/// Unique in the process, because a picture may outlive the atlas that it was last drawn from.
uint64_t NewLease() {
  static std::atomic<uint64_t> last;
  return ++last;
}

void Upload(int x, int y, const Bitmap& pixels) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
}

}  // namespace

Atlas::Atlas(std::function<void()> flush) : flush(std::move(flush)) { Make(kFewestRows); }

Atlas::~Atlas() { glDeleteTextures(1, &texture); }

void Atlas::Make(int rowCount) {
  if (texture != 0) {
    glDeleteTextures(1, &texture);
    LetGoOfDeleted();
  }
  rows = rowCount;
  calmPictures = 0;
  blocks.assign(size_t{kColumns} * rows, {});
  glGenTextures(1, &texture);
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kWidth, Height());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  Upload(kWidth - 16, 0, Bitmap(16, 16, {255, 255, 255, 255}));
  ++changes;
}

void Atlas::LetGoOfDeleted() {
  // The renderer keeps a deleted texture for as long as its samplers are bound to it, that is until the next draw, and
  // until whatever was queued with it has been drawn: draws that write nothing, waited for, let it go, so that the
  // old texture and the new one never take their memory together (16 MB more at the home screen, 32 in a large room).
  // One such draw is not always enough: when the atlas grew in the middle of a picture, after a flush, the texture
  // stayed until the draw after it (the tour's peak, 30 MB above what it held before).
  GLint program = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  if (program != 0) {
    const GLboolean stencil = glIsEnabled(GL_STENCIL_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glBindVertexArray(0);
    for (int draw = 0; draw < 2; ++draw) {
      glDrawArrays(GL_TRIANGLES, 0, 3);
      glFinish();
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (stencil) glEnable(GL_STENCIL_TEST);
  }
  glFinish();
}

void Atlas::OnPictureStarted() {
  const auto used =
      std::ranges::count_if(blocks, [this](const Block& block) { return block.lastBatch >= pictureStart; });
  pictureStart = batch;
  calmPictures = used * 4 <= std::ssize(blocks) ? calmPictures + 1 : 0;
  if (calmPictures < kCalmPictures || rows <= kFewestRows) return;
  calmPictures = 0;
  Make(std::max(rows / 2, kFewestRows));
}

void Atlas::Bind() const { glBindTexture(GL_TEXTURE_2D, texture); }

AtlasSlot Atlas::Add(const Bitmap& tile) {
  Block& block = BlockWithRoom(tile.width, ShelvesFor(tile.height));
  if (block.x + tile.width > kBlockSize) {
    ++block.shelf;
    block.x = 0;
  }
  const int index = static_cast<int>(&block - blocks.data());
  block.lastBatch = batch;
  const AtlasSlot slot{
      .lease = block.lease,
      .block = static_cast<uint16_t>(index),
      .x = static_cast<uint16_t>(index % kColumns * kBlockSize + block.x),
      .y = static_cast<uint16_t>(index / kColumns * kBlockSize + block.shelf * (kBlockSize / block.shelves))};
  block.x += tile.width;
  Overwrite(slot, tile);
  return slot;
}

void Atlas::Overwrite(const AtlasSlot& slot, const Bitmap& tile) {
  Bind();
  Upload(slot.x, slot.y, tile);
  ++changes;
}

Atlas::Block& Atlas::BlockWithRoom(int width, int shelves) {
  for (Block& block : blocks) {
    if (block.shelves == shelves && (block.x + width <= kBlockSize || block.shelf + 1 < shelves)) return block;
  }
  if (const Block& stalest = *std::ranges::min_element(blocks, {}, &Block::lastBatch);
      stalest.lastBatch >= pictureStart && rows < kMostRows) {
    // Every block holds a tile of this very picture: what is queued is drawn, and the atlas starts again larger: at
    // once to the eight rows of the home screen (growing by less there took more memory on the way), then by a few
    // rows at a time, so that it is never much larger than the largest picture needs.
    flush();
    Make(std::min(std::max(rows + kGrowthRows, 2 * kFewestRows), kMostRows));
  }
  Block& stalest = *std::ranges::min_element(blocks, {}, &Block::lastBatch);
  if (stalest.lastBatch == batch) flush();
  stalest = {.lease = NewLease(), .shelves = shelves};
  return stalest;
}

}  // namespace lumo
