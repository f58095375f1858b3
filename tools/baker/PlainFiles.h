#pragma once

namespace lumo::baker {

struct Bake;

/// Ships the text files as they are, as "package/name.ext", and the fonts as "common/name.ttf".
void BakePlainFiles(Bake& bake);

/// Bakes game.yaml, with the names of all packages so far, and unplaced.yaml.
void BakeGameSettings(Bake& bake);

}  // namespace lumo::baker
