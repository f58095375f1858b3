/*
 * Opens an island when its card is tapped, with a configuration that tells the next scene what to
 * show. When the screen starts, it hands its hub to the cards below it.
 */
#include "shell/launchers/WorldSelectionItem.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"
#include "platform/AnalyticsManager.h"
#include "shell/GameManager_2.h"
#include "shell/launchers/SceneSelectionItem.h"

namespace lumo::shell {

LUMO_DEFINE(WorldSelectionItem);
LUMO_DEFINE(WorldSelectionScreen);

void WorldSelectionItem::Init() {
  // An island without a scene stops here, rather than at the first tap.
  if (sceneName.empty()) throw std::logic_error("SceneName not Passed");
}

bool WorldSelectionItem::OnTap(Vec2 /*worldPoint*/, int pointerId) {
  if (pointerId > 0) return false;
  platform::AnalyticsManager::Builder("World_Open").Add("world_id", NameOf(_islandName)).Send();
  GameManager_2::LoadScene(sceneName, Configuration());
  return true;
}

// The character creator goes directly to a game scene, and the scene creator gets an empty object.
// Other islands go to the selection of their rooms, with their name and bundle.
Json WorldSelectionItem::Configuration() const {
  Json config = Json::Object();
  if (_islandName == IslandNames::CharacterCreator) {
    config.Set("CharacterCreator", true);
    SceneConfigHelper::SetSceneIDName(config, "CharacterCreator");
    SceneConfigHelper::SetNextSceneType(config, SceneType::GAME_SCENE);
  } else if (_islandName != IslandNames::SceneCreator) {
    SceneConfigHelper::SetNextSceneType(config, SceneType::SCENE_SELECTION);
    SceneConfigHelper::SetWorldName(config, _islandName);
    SceneConfigHelper::SetBundleName(config, bundleName);
  }
  return config;
}

void WorldSelectionScreen::OnStart() {
  const Ref<core::InteractiveSystem> hub = GetNode().GetInParents<core::InteractiveSystem>();
  for (const auto& island : GetNode().GetAllInChildren<WorldSelectionItem>()) island->SetISystem(hub);
  // Room cards under this screen need the same hub as the islands.
  for (const auto& room : GetNode().GetAllInChildren<SceneSelectionItem>()) room->SetISystem(hub);
}

}  // namespace lumo::shell
