#pragma once

namespace lumo::baker {

struct Bake;

/// Plays each room that lists items until they have settled, and ships the file that the game then saves. An item that
/// does not stay near its place is a mistake. The packages must have been written.
void BakeLayouts(Bake& bake);

}  // namespace lumo::baker
