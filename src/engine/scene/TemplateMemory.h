#pragma once

#include <cstdint>

namespace lumo {

/// How often templates have been asked for (FindTemplate): a mark for ForgetTemplatesUnusedSince.
uint64_t TemplateUses();

/// Frees the templates that nobody has asked for since the mark, with the pictures and sounds that only they held, as
/// a room that was left no longer needs them. Each is loaded again when next asked for; what referred to one of their
/// objects reads as none.
void ForgetTemplatesUnusedSince(uint64_t mark);

}  // namespace lumo
