#pragma once

#include "engine/scene/Ref.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::core {
class InteractiveSystem;
}

namespace lumo::minigames {

/// A spot where a character plays shows its footprints while somebody is carried, and hides them when nothing is.
void ShowFootMarker(SpriteRenderer& footprints, const core::InteractiveSystem& room);

}  // namespace lumo::minigames
