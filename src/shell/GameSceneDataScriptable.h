#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/systems/DataAssetWithPreBuild.h"
#include "shell/SceneConfigHelper.h"

namespace lumo::shell {

struct SceneNameEntry {
  LUMO_RECORD(SceneNameEntry, sceneName)

  std::string sceneName;  // also the scene's id
};

/// An island with its rooms.
struct SceneNamesWithIsland {
  LUMO_RECORD(SceneNamesWithIsland, islandName, bundleName, levelSelectScene, sceneName)

  IslandNames islandName = IslandNames::None;
  std::string bundleName;
  std::string levelSelectScene;
  std::vector<SceneNameEntry> sceneName;
};

/// One room.
struct GameSceneData {
  LUMO_RECORD(GameSceneData, islandName, sceneID, sceneName)

  IslandNames islandName = IslandNames::None;
  std::string sceneID;
  std::string sceneName;
};

/// The tables of islands and rooms.
class GameSceneDataScriptable : public core::DataAssetWithPreBuild {
  LUMO_COMPONENT(GameSceneDataScriptable, DataAssetWithPreBuild, scenesData, homeSceneName, worldSelectionScene,
                 gameScenesData)

 public:
  /// The neighbours in `gameScenesData`, which is a ring. From an unknown room they are the first and the last.
  const GameSceneData& GetNextGameSceneData(std::string_view sceneID, std::string_view sceneName) const;
  const GameSceneData& GetPreviousGameSceneData(std::string_view sceneID, std::string_view sceneName) const;

  std::vector<SceneNamesWithIsland> scenesData;
  std::string homeSceneName;
  std::string worldSelectionScene;
  std::vector<GameSceneData> gameScenesData;
  IslandNames lastVisitIsland = IslandNames::None;  // which the teleporter last left; never saved

 private:
  /// The number of rooms, for an unknown one.
  std::size_t IndexOf(std::string_view sceneID, std::string_view sceneName) const;
};

}  // namespace lumo::shell
