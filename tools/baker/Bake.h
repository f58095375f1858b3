#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "baker/Cache.h"
#include "baker/Definitions.h"
#include "baker/Packages.h"
#include "baker/Pictures.h"
#include "baker/Sources.h"

namespace lumo::baker {

struct Options {
  std::filesystem::path content, output;
  std::filesystem::path testContent, testOutput;  // may be empty
  std::filesystem::path stock;                    // the stock pictures' icons.json
  std::vector<std::filesystem::path> fonts;
  std::filesystem::path cache = Cache::DefaultFolder();
};

/// A scene that lists `items`. The packages hold it without them.
struct Room {
  const Definition* scene;
  std::string furnished;  // its blueprint with the items under the child "Scene"
};

/// What the stages of one run share.
struct Bake {
  explicit Bake(Options options);

  /// Runs every stage. With any mistake, the packages stay as they were.
  void Run();

  const Options options;
  Mistakes mistakes;
  Cache cache;
  Sources sources;
  Palette palette;
  Pictures pictures;
  Definitions definitions;
  std::set<std::string> sounds, films;  // the names that fields may use
  std::vector<Room> rooms;              // by name
  Packages packages;
};

}  // namespace lumo::baker
