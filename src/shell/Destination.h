#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/SceneConfigHelper.h"

namespace lumo::shell {

class GameSceneDataScriptable;

/// A room of the scene table, with what is needed to go there and to come back.
struct Destination {
  IslandNames island;
  std::string bundleName;
  std::string levelSelectScene;
  std::string sceneName;
};

/// Draws an island that has rooms and is not to be avoided, then one of its rooms. None if there is no such island.
std::optional<Destination> DrawDestination(const GameSceneDataScriptable& tables,
                                           const std::vector<IslandNames>& avoided = {});

}  // namespace lumo::shell
