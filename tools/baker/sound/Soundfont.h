#pragma once

#include "baker/sound/Samples.h"
#include "baker/sound/Score.h"

namespace lumo::baker {

/// The score as the soundfont plays it in a small room. Throws if the soundfont is not installed.
Samples Perform(const Score& score);

}  // namespace lumo::baker
