#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace lumo {

/// The longest side of a picture that is read from a file or the network.
inline constexpr int kMaxDecodedSide = 4096;

std::string EncodePng(const Bitmap& bitmap);

/// Reads a PNG or a JPEG; none if it is neither, is damaged or is too large.
std::optional<Bitmap> DecodeImage(std::string_view bytes);

}  // namespace lumo
