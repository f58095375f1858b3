/*
 * Finds a room's neighbours by a linear search on id and name together. Both lookups turn the
 * position from IndexOf into a wrapped index, and the reference they return points into the table
 * itself.
 */
#include "shell/GameSceneDataScriptable.h"

#include "engine/scene/Define.h"

namespace lumo::shell {

LUMO_DEFINE(GameSceneDataScriptable);

const GameSceneData& GameSceneDataScriptable::GetNextGameSceneData(std::string_view sceneID,
                                                                   std::string_view sceneName) const {
  const std::size_t next = IndexOf(sceneID, sceneName) + 1;
  // With five rooms, index 4 gives 5 and wraps to 0; an unknown room gives 6 and also lands on 0.
  return gameScenesData.at(next < gameScenesData.size() ? next : 0);
}

const GameSceneData& GameSceneDataScriptable::GetPreviousGameSceneData(std::string_view sceneID,
                                                                       std::string_view sceneName) const {
  const std::size_t index = IndexOf(sceneID, sceneName);
  // With five rooms, index 0 and the unknown room's 5 both end at 4. With an empty table, at()
  // throws.
  return gameScenesData.at((index > 0 ? index : gameScenesData.size()) - 1);
}

std::size_t GameSceneDataScriptable::IndexOf(std::string_view sceneID, std::string_view sceneName) const {
  const auto matches = [&](const GameSceneData& room) {
    return room.sceneID == sceneID && room.sceneName == sceneName;
  };
  return std::ranges::find_if(gameScenesData, matches) - gameScenesData.begin();
}

}  // namespace lumo::shell
