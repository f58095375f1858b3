#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"
#include "engine/system/Math.h"

namespace lumo {

class WritableImage;

Pixel ToPixel(Color color);
Color ToColor(Pixel pixel);

/// Pixels made or changed while the game runs. Copies share them, and a change shows in the next frame.
class Texture {
 public:
  Texture() = default;
  Texture(int width, int height, Color fill = kClear);
  explicit Texture(Bitmap pixels);

  /// From the bytes of a PNG or JPEG file; none if they are damaged or the picture is too large.
  static Texture Decode(std::string_view bytes);
  std::string ToPng() const;

  explicit operator bool() const { return image != nullptr; }
  bool operator==(const Texture&) const = default;

  int Width() const { return Pixels().width; }
  int Height() const { return Pixels().height; }

  // These count from the bottom left, like the screen. Outside the picture they read as clear and write nothing.

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color) { Fill(x, y, 1, 1, color); }
  void Fill(int x, int y, int width, int height, Color color);
  void Fill(Color color) { Fill(0, 0, Width(), Height(), color); }
  Texture Cropped(int x, int y, int width, int height) const;

  /// A bilinear copy of another size.
  Texture Scaled(int width, int height) const;

  // These count from the top left, like a Bitmap.

  const Bitmap& Pixels() const;
  void Write(const Bitmap& part, int left, int top);
  /// All pixels, to be overwritten at once. Their number must stay.
  Bitmap& Edit();

 private:
  friend class Sprite;

  std::shared_ptr<WritableImage> image;
};

}  // namespace lumo
