/*
 * Checks on creation that the card's room exists, and opens the room on a tap. The tap is reported
 * first, then a configuration is built and handed over with the scene's name.
 */
#include "shell/launchers/SceneSelectionItem.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/scene/Scene.h"
#include "platform/AnalyticsManager.h"
#include "shell/GameManager_2.h"

namespace lumo::shell {

LUMO_DEFINE(SceneSelectionItem);

void SceneSelectionItem::OnCreate() {
  Base::OnCreate();
  if (!SceneExists(sceneName)) {
    LogDebug("{} Not Added", sceneName);
    // Returning here leaves the hidden card without a picture.
    GetNode().SetActive(false);
    return;
  }
  if (playImage) playImage->SetActive(true);
  if (picture) picture->sprite = Sprite::Find(RoomPictureGuid(sceneName));
}

bool SceneSelectionItem::OnTap(Vec2 /*worldPoint*/, int pointerId) {
  // Further fingers are ignored, so two at once cannot load two rooms.
  if (pointerId > 0) return false;
  const std::string reportedId = fmt::format("{}_{}", NameOf(_islandName), sceneID);
  platform::AnalyticsManager::Builder("Scene_Opened").Add("scene_id", reportedId).Send();
  Json config = SceneConfigHelper::ForRoom(_islandName, sceneID, bundleName);
  if (_islandName == IslandNames::CharacterCreator) config.Set("CharacterCreator", true);
  GameManager_2::LoadScene(sceneName, config);
  return true;
}

}  // namespace lumo::shell
