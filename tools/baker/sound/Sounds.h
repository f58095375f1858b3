#pragma once

namespace lumo::baker {

struct Bake;

/// Reads the recipes and aliases of all `.sounds.yaml` files, and adds a package entry for each key.
void BakeSounds(Bake& bake);

}  // namespace lumo::baker
