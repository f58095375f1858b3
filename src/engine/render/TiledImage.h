#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Package.h"
#include "engine/render/Atlas.h"
#include "engine/render/PictureFormat.h"

namespace lumo {

/// Pixels in the form that the painter draws: tiles at a few halving sizes, put into the atlas when first seen.
class TiledImage {
 public:
  struct Tile : PictureTile {
    AtlasSlot slot;
    bool changed = false;  // since it was put into its slot
  };

  virtual ~TiledImage() = default;

  int Width() const { return width; }
  int Height() const { return height; }
  int Levels() const { return static_cast<int>(levels.size()); }
  std::vector<Tile>& Tiles(int level) { return levels[level]; }

  /// A tile's pixels with their gutter.
  virtual Bitmap Load(int level, const PictureTile& tile) const = 0;
  virtual Bitmap Whole() const = 0;

  /// A copy smeared over `radius` pixels each way. The last one asked for is kept.
  TiledImage& Blurred(float radius);

 protected:
  TiledImage(int width, int height) : width(width), height(height) {}

  int width, height;
  std::vector<std::vector<Tile>> levels;
  std::unique_ptr<TiledImage> blurred;
  float blurRadius = 0;
};

/// A picture from a package, whose tiles are read from it whenever one is unpacked: the program holds only the table
/// of tiles, and the package's pages are the system's to keep or drop.
class BakedImage : public TiledImage {
 public:
  /// `picture` must be read from `source`, if that is given, and last as long as it does.
  BakedImage(Picture picture, const Package* source);

  Bitmap Load(int level, const PictureTile& tile) const override;
  Bitmap Whole() const override;

 private:
  Picture picture;
  const Package* source;
};

/// Pixels that can be written at any time.
class WritableImage : public TiledImage {
 public:
  explicit WritableImage(Bitmap pixels);

  Bitmap Load(int level, const PictureTile& tile) const override;
  Bitmap Whole() const override { return bitmap; }

  const Bitmap& Pixels() const { return bitmap; }
  /// The pixels, for writing within the given rectangle.
  Bitmap& Edit(int left, int top, int columns, int rows);

 private:
  Bitmap bitmap;
};

}  // namespace lumo
