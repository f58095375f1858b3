/*
 * Draws a random room in two steps, island first and room second, from the rooms whose scenes
 * exist.
 */
#include "shell/Destination.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/system/Random.h"
#include "shell/GameSceneDataScriptable.h"

namespace lumo::shell {

std::optional<Destination> DrawDestination(const GameSceneDataScriptable& tables,
                                           const std::vector<IslandNames>& avoided) {
  std::vector<std::vector<Destination>> islands;
  for (const SceneNamesWithIsland& island : tables.scenesData) {
    if (std::ranges::find(avoided, island.islandName) != avoided.end()) continue;
    std::vector<Destination> rooms;
    for (const SceneNameEntry& room : island.sceneName) {
      if (!SceneExists(room.sceneName)) continue;
      rooms.push_back({island.islandName, island.bundleName, island.levelSelectScene, room.sceneName});
    }
    // Islands left without rooms are dropped, so the inner draw has something to pick. Of two
    // islands with one and nine rooms, each has an even chance, whatever its size.
    if (!rooms.empty()) islands.push_back(std::move(rooms));
  }
  if (islands.empty()) return std::nullopt;
  return Random().Pick(Random().Pick(islands));
}

}  // namespace lumo::shell
