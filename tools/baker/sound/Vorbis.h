#pragma once

#include <string>

#include "baker/sound/Samples.h"

namespace lumo::baker {

/// An Ogg Vorbis file that decodes to exactly as many samples.
std::string EncodeVorbis(const Samples& samples);

}  // namespace lumo::baker
