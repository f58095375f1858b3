#pragma once

namespace lumo {

/// Hands the memory that has been freed back to the system. The allocator would keep what a scene change used for a
/// moment, so that the game's footprint grew with the largest change so far; after a change this costs a millisecond.
void GiveBackFreeMemory();

}  // namespace lumo
