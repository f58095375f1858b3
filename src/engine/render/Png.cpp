/*
 * Turns PNG or JPEG bytes into a Bitmap whose colours are multiplied by alpha, and a Bitmap back
 * into PNG bytes. DecodeImage picks the decoder by the first two bytes, and both decoders check
 * the size in the header before they unpack the picture. A failure gives nullopt when decoding and
 * an empty string when encoding.
 */
#include "engine/render/Png.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace lumo {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool IsAcceptableSize(uint32_t width, uint32_t height) {
  return width > 0 && height > 0 && width <= kMaxDecodedSide && height <= kMaxDecodedSide;
}

std::optional<Bitmap> DecodePng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // libpng frees its state itself when a call fails or the read finishes, but leaving between the
  // two calls must free it by hand.
  if (!IsAcceptableSize(image.width, image.height)) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
  for (Pixel& pixel : bitmap.pixels) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
  return bitmap;
}

/// Looks at the frame header, so that a few hostile bytes cannot make the decoder ask for gigabytes.
bool IsAcceptableJpeg(std::string_view bytes) {
  const auto byte = [&](size_t at) -> uint32_t { return static_cast<uint8_t>(bytes[at]); };
  const auto word = [&](size_t at) { return byte(at) << 8 | byte(at + 1); };
  // Starts behind the two-byte start marker. A segment's length counts its own two bytes but not
  // the marker's, hence the 2 added, which also keeps the walk moving at a length of 0. The width
  // ends at offset 8, so nine bytes must be there.
  for (size_t at = 2; at + 9 <= bytes.size() && byte(at) == 0xff; at += 2 + word(at + 2)) {
    const uint32_t marker = byte(at + 1);
    if (marker >= 0xc0 && marker <= 0xc2) return IsAcceptableSize(word(at + 7), word(at + 5));
    const bool tableOrNote = marker == 0xc4 || marker == 0xdb || marker == 0xdd || (marker >= 0xe0 && marker < 0xff);
    if (!tableOrNote) break;
  }
  return false;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes) {
  if (bytes.size() > INT_MAX || !IsAcceptableJpeg(bytes)) return std::nullopt;
  const Surface surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "JPG"),
                        SDL_FreeSurface);
  if (!surface) return std::nullopt;
  Bitmap bitmap(surface->w, surface->h);
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                        SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4) != 0) {
    return std::nullopt;
  }
  return bitmap;
}

}  // namespace

std::string EncodePng(const Bitmap& bitmap) {
  std::vector<Pixel> straight = bitmap.pixels;
  for (Pixel& pixel : straight) {
    // Alpha 0 would divide by zero, and 255 changes nothing. A channel above its alpha needs the
    // cap below: 200 at alpha 100 would give 510.
    if (pixel.a == 0 || pixel.a == 255) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bitmap.width;
  image.height = bitmap.height;
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  // The size goes in as the upper bound and comes out as the bytes really written.
  bytes.resize(png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.data(), 0, nullptr) ? size : 0);
  return bytes;
}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
  return bytes.starts_with("\xff\xd8") ? DecodeJpeg(bytes) : DecodePng(bytes);
}

}  // namespace lumo
