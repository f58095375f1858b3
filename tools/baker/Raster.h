#pragma once

#include <string_view>

#include "baker/Box.h"
#include "engine/render/Bitmap.h"

namespace lumo::baker {

/// The box around what this SVG markup paints, exact to one pixel at the given density; empty if it paints nothing.
Box MeasureInk(std::string_view markup, double pixelsPerSvgUnit);

/// The part `region` of the markup, stretched over a bitmap of the given size.
Bitmap Rasterize(std::string_view markup, const Box& region, int width, int height);

}  // namespace lumo::baker
