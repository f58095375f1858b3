#pragma once

namespace lumo::baker {

struct Bake;

/// The stage that bakes every template and scene, and notes the rooms.
void BakeBlueprints(Bake& bake);

}  // namespace lumo::baker
