#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace lumo::palette {

/// The GUIDs that the drawer shows at one time, in order and each once.
struct PaletteTab {
  /// Answers whether it was new.
  bool Add(const std::string& guid) {
    if (std::ranges::count(characters, guid) > 0) return false;
    characters.push_back(guid);
    return true;
  }

  /// Answers whether it was there.
  bool Remove(const std::string& guid) { return std::erase(characters, guid) > 0; }

  std::vector<std::string> characters;
};

}  // namespace lumo::palette
