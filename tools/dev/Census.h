#pragma once

#include <map>
#include <set>
#include <string>

#include "play/Game.h"

namespace lumo::dev {

/// What a child can reach from the game's first scene.
struct Census {
  struct RoomEntry {
    std::string island;
    int touchables = 0;
  };

  std::map<std::string, RoomEntry> rooms;

  /// For each component class, as data names it, the reachable scenes and templates (by path) that use it or a
  /// subclass.
  std::map<std::string, std::set<std::string>> users;
};

/// Follows every mention of a scene or template from the first scene on, opening each scene to see what code adds.
Census TakeCensus(play::Game& game);

/// Loads every scene and template, and reports each class that is neither reachable nor listed as unplaced.
void Check(play::Game& game);

}  // namespace lumo::dev
