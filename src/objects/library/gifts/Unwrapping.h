#pragma once

#include "core/entities/IObject.h"

// What both kinds of gift box do as they open.

namespace lumo::library {

/// Plays the puff's "anim0" in the room itself, where it outlasts its box.
void LeavePuff(const core::IObject& box, Animator& puff);

/// Shows the gift where the box stands and lets it settle. From now on the room saves the gift and not the box.
void Reveal(core::IObject& box, core::IObject& gift);

}  // namespace lumo::library
