#pragma once

#include <string>
#include <vector>

namespace lumo {
class Package;
}

namespace lumo::shell {

/// One asset of a catalogue.
struct AssetContainer {
  std::string name;
  std::string guid;
  std::string path;  // in its package
};

/// The assets of one type.
struct AssetHandler {
  std::string type;
  std::vector<AssetContainer> assetContainers;
};

/// The catalogue that a package carries under its own name. It is empty for a package without one.
struct WorldAssetManager {
  explicit WorldAssetManager(const Package& package);

  /// In the order of the handlers below.
  std::vector<AssetContainer> AllAssetContainers() const;

  AssetHandler templateHandler;
  AssetHandler sceneHandler;
  AssetHandler spriteHandler;
  AssetHandler soundHandler;
  AssetHandler miscHandler;
};

}  // namespace lumo::shell
