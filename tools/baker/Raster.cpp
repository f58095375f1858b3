/*
 * Turns SVG markup into pixels with librsvg and cairo, either to find where its ink lies or to
 * make a bitmap. Both ways go through Paint, which wraps the markup in an svg element whose
 * viewBox is the wanted region. MeasureInk first asks for rough bounds from the geometry, then
 * paints that area and scans it for pixels that are not clear. Library errors become exceptions
 * that carry the library's message.
 */
#include "baker/Raster.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace lumo::baker {
namespace {

constexpr int kLongestSide = 20000;  // pixels
constexpr double kBlurReach = 0.5;   // as a share of the unblurred size

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void ThrowIfSet(GError* error) {
  if (!error) return;
  // The message belongs to the error, so it is copied before the error is freed.
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

// With preserveAspectRatio "none" the region fills the whole viewport, even if that stretches it;
// the pixel arithmetic in MeasureInk relies on this.
Handle Load(std::string_view markup, const Box& region) {
  const std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{} {} {} {}" )"
      R"(preserveAspectRatio="none">{}</svg>)",
      region.min.x, region.min.y, region.Size().x, region.Size().y, markup);
  GError* error = nullptr;
  Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                g_object_unref);
  ThrowIfSet(error);
  return handle;
}

/// A box that holds all the ink, from the geometry alone: it knows nothing of clipping or of clear fills.
Box OuterBounds(std::string_view markup) {
  // The library cuts a filtered element's bounds to the viewport, so filters are allowed for by a margin instead.
  std::string unfiltered(markup);
  bool filtered = false;
  for (size_t at = unfiltered.find(" filter="); at != unfiltered.npos; at = unfiltered.find(" filter=", at)) {
    // Renames the attribute to " no-filter=", which the library ignores. The new text no longer
    // matches the search, so the loop moves on.
    unfiltered.replace(at, 1, " no-");
    filtered = true;
  }
  // The viewport and the viewBox are both 100 by 100, so the ink comes back in the markup's own
  // units.
  const RsvgRectangle viewport{0, 0, 100, 100};
  RsvgRectangle ink{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(Load(unfiltered, {{0, 0}, {viewport.width, viewport.height}}).get(), nullptr,
                                     &viewport, &ink, nullptr, &error);
  ThrowIfSet(error);
  const Point corner(ink.x, ink.y), size(ink.width, ink.height);
  // Ink of 40 by 10 gets a margin of 20 on every side, which makes a box of 80 by 50.
  const Point margin(filtered ? std::max(size.x, size.y) * kBlurReach : 0);
  return {corner - margin, corner + size + margin};
}

/// Premultiplied pixels as the library paints them: alpha, red, green and blue from the highest byte down.
std::vector<uint32_t> Paint(std::string_view markup, const Box& region, int width, int height) {
  // Checked before the pixels are allocated, since the measured size depends on the markup.
  if (std::max(width, height) > kLongestSide) {
    throw std::runtime_error(fmt::format("{} by {} pixels is more than {} a side", width, height, kLongestSide));
  }
  const Handle handle = Load(markup, region);
  // Starts out as zeros, which is fully clear, so whatever is not painted stays 0. Cairo draws
  // straight into this memory, at four bytes a pixel without padding between rows.
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                 CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* context = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  rsvg_handle_render_document(handle.get(), context, &viewport, &error);
  // The context and the surface are released before a possible throw, so that an error does not
  // leak them, and before the caller reads the pixels.
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  ThrowIfSet(error);
  return pixels;
}

}  // namespace

Box MeasureInk(std::string_view markup, double pixelsPerSvgUnit) {
  const Box outer = OuterBounds(markup);
  // Rounds outward to whole pixels and adds one more on each side. At 2 pixels a unit, bounds from
  // 2.3 to 5.1 become the pixels 3 to 12, a width of 9, and the region painted is 1.5 to 6.
  const Point corner = glm::floor(outer.min * pixelsPerSvgUnit) - 1.0;
  const Point size = glm::ceil(outer.max * pixelsPerSvgUnit) + 1.0 - corner;
  const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
  const auto pixels = Paint(markup, {corner / pixelsPerSvgUnit, (corner + size) / pixelsPerSvgUnit}, width, height);
  Box ink;
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = pixels.data() + static_cast<ptrdiff_t>(y) * width;
    int left = 0, right = width;
    while (left < right && row[left] == 0) ++left;
    while (left < right && row[right - 1] == 0) --right;
    // A row without ink adds nothing, so if all rows are clear the box stays as it was
    // constructed.
    if (left == right) continue;
    ink.Add((corner + Point(left, y)) / pixelsPerSvgUnit);
    // The right and lower edges lie past the last inked pixel, so a single pixel gives a box one
    // pixel wide and high.
    ink.Add((corner + Point(right, y + 1)) / pixelsPerSvgUnit);
  }
  return ink;
}

Bitmap Rasterize(std::string_view markup, const Box& region, int width, int height) {
  const std::vector<uint32_t> painted = Paint(markup, region, width, height);
  Bitmap bitmap(width, height);
  Pixel* out = bitmap.pixels.data();
  // Only the order of the channels changes and the colours stay premultiplied: 0x80402010 becomes
  // 0x40, 0x20, 0x10, 0x80.
  for (const uint32_t argb : painted) {
    *out++ = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb),
              static_cast<uint8_t>(argb >> 24)};
  }
  return bitmap;
}

}  // namespace lumo::baker
