/*
 * Makes, reads and changes pictures in memory. Colours are stored multiplied by alpha, and ToPixel
 * and ToColor convert on the way in and out. Fill, GetPixel and Cropped count rows from the bottom
 * and turn them into the bitmap's rows from the top. Changes go through the shared image's Edit,
 * which marks the touched tiles, so every copy of a Texture sees them.
 */
#include "engine/render/Texture.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/Png.h"
#include "engine/render/TiledImage.h"

namespace lumo {
namespace {

/// Rounds halves up, as std::lround would, without the call into the library: every colour drawn comes this way.
uint8_t ToByte(float share) {
  // Written as a negation so that NaN also ends here, before the cast to an integer.
  if (!(share > 0)) return 0;
  const float scaled = std::min(share, 1.0F) * 255;
  const auto whole = static_cast<uint8_t>(scaled);
  return static_cast<uint8_t>(whole + (scaled - static_cast<float>(whole) >= 0.5F));
}

/// Copies what of `from` lies over `to` when its top left corner is at `left`, `top`.
void Blit(const Bitmap& from, Bitmap& to, int left, int top) {
  // Clips both axes, so an offset may be negative or past the edge. With left = -3 the copy starts
  // at column 3 of the source and column 0 of the target.
  const int firstColumn = std::max(left, 0);
  const int columns = std::min(left + from.width, to.width) - firstColumn;
  for (int y = std::max(top, 0); columns > 0 && y < std::min(top + from.height, to.height); ++y) {
    std::copy_n(&from.At(firstColumn - left, y - top), columns, &to.At(firstColumn, y));
  }
}

Pixel Bilinear(const Bitmap& bitmap, Vec2 place) {
  const auto at = [&](int x, int y) {
    const Pixel pixel = bitmap.At(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1));
    return Vec4(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0F;
  };
  // Pixel centres lie at halves, so place 1.0 falls midway between pixels 0 and 1: corner 0, share
  // 0.5. Neighbours outside the picture repeat its edge.
  const Vec2 corner = glm::floor(place - 0.5F);
  const Vec2 share = place - 0.5F - corner;
  const int x = static_cast<int>(corner.x), y = static_cast<int>(corner.y);
  const Vec4 mixed =
      Lerp(Lerp(at(x, y), at(x + 1, y), share.x), Lerp(at(x, y + 1), at(x + 1, y + 1), share.x), share.y);
  return {ToByte(mixed.r), ToByte(mixed.g), ToByte(mixed.b), ToByte(mixed.a)};
}

}  // namespace

Pixel ToPixel(Color color) {
  const float alpha = Clamp01(color.a);
  return {ToByte(Clamp01(color.r) * alpha), ToByte(Clamp01(color.g) * alpha), ToByte(Clamp01(color.b) * alpha),
          ToByte(alpha)};
}

Color ToColor(Pixel pixel) {
  // Nothing of the colour is left at alpha 0, and dividing by it must be avoided.
  if (pixel.a == 0) return kClear;
  const Color color = Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a);
  return (color * (1 / color.a)).WithAlpha(color.a);
}

Texture::Texture(int width, int height, Color fill)
    : Texture(Bitmap(std::max(width, 0), std::max(height, 0), ToPixel(fill))) {}

Texture::Texture(Bitmap pixels) : image(std::make_shared<WritableImage>(std::move(pixels))) {}

Texture Texture::Decode(std::string_view bytes) {
  std::optional<Bitmap> pixels = DecodeImage(bytes);
  return pixels ? Texture(std::move(*pixels)) : Texture();
}

std::string Texture::ToPng() const { return EncodePng(Pixels()); }

Color Texture::GetPixel(int x, int y) const {
  const bool inside = x >= 0 && y >= 0 && x < Width() && y < Height();
  return inside ? ToColor(Pixels().At(x, Height() - 1 - y)) : kClear;
}

void Texture::Fill(int x, int y, int width, int height, Color color) {
  // In a picture 10 high, y = 2 and height = 3 give top row 10 - 2 - 3 = 5, so rows 5 to 7 are
  // filled.
  if (width > 0 && height > 0) Write(Bitmap(width, height, ToPixel(color)), x, Height() - y - height);
}

Texture Texture::Cropped(int x, int y, int width, int height) const {
  Texture cropped(width, height);
  // The reverse of the shift in Fill. Parts of the crop that lie outside the source keep the clear
  // fill.
  Blit(Pixels(), cropped.Edit(), -x, y + height - Height());
  return cropped;
}

Texture Texture::Scaled(int width, int height) const {
  Texture scaled(width, height);
  // Bilinear clamps to the last column and row, which an empty picture does not have.
  if (Pixels().pixels.empty()) return scaled;
  const Vec2 step = Vec2(Width(), Height()) / Vec2(width, height);
  Bitmap& pixels = scaled.Edit();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.At(x, y) = Bilinear(Pixels(), (Vec2(x, y) + 0.5F) * step);
  }
  return scaled;
}

const Bitmap& Texture::Pixels() const {
  static const Bitmap none;
  return image ? image->Pixels() : none;
}

void Texture::Write(const Bitmap& part, int left, int top) {
  // The tiles are marked for the whole part, even where it sticks out; Blit then copies just what
  // fits.
  if (image) Blit(part, image->Edit(left, top, part.width, part.height), left, top);
}

Bitmap& Texture::Edit() {
  if (!image) throw std::logic_error("there is no texture to edit");
  return image->Edit(0, 0, Width(), Height());
}

}  // namespace lumo
