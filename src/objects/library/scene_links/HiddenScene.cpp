/*
 * Leads into a hidden room or, where isHiddenScene is set, back out through OnBack. HiddenScene
 * acts on a tap; HiddenSilhouette ignores taps and goes a second after its piece is dropped on it.
 */
#include "objects/library/scene_links/HiddenScene.h"

#include "core/entities/IOSimpleTap.h"
#include "engine/scene/Define.h"
#include "platform/AnalyticsManager.h"
#include "shell/GameManager_2.h"

namespace lumo::library {

namespace ID = core::ID;
using shell::GameManager_2;

LUMO_DEFINE(HiddenScene);
LUMO_DEFINE(HiddenSilhouette);

bool HiddenScene::OnTap(Vec2 /*worldPoint*/, int pointerId) {
  // Pointer ids of 1 and up are ignored, so further fingers cannot trigger the way.
  if (pointerId > 0) return false;
  if (isHiddenScene) {
    GameManager_2::Instance().OnBack();
    return false;
  }
  platform::AnalyticsManager::Builder(fmt::format("{}Scenes Opened", NameOf(islandName)))
      .Add("Scene Name", sceneName)
      .Send();
  if (parentObj) RetunParentToOgState();
  GameManager_2::LoadScene(sceneName, shell::SceneConfigHelper::ForRoom(islandName, sceneID, bundleName));
  return true;
}

void HiddenScene::RetunParentToOgState() const {
  const Ref<core::IOSimpleTap> cover = parentObj->GetInChildren<core::IOSimpleTap>();
  if (!cover) return;
  // Steps the cover on by one state; UpdateState must follow for the change to take effect.
  ++cover->currentState;
  cover->UpdateState();
}

void HiddenSilhouette::Init() {
  id = ID::BASKET;
  onReleaseFilter.AddInteractors(
      {ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND, ID::BOUNDARIES, ID::SIMPLE, ID::GAP});
  ShowFilled(false);
}

bool HiddenSilhouette::OnHandleInteractee(IObject& interactee) {
  // Compares identity, not id, so another object of the same kind is refused.
  if (puzzlePiece != &interactee) return false;
  ShowFilled(true);
  interactee.OnDump();
  Start(GoToHiddenScene());
  return true;
}

void HiddenSilhouette::ShowFilled(bool filled) const {
  emptySilhouette->SetActive(!filled);
  filledSilhouette->SetActive(filled);
}

Routine HiddenSilhouette::GoToHiddenScene() {
  // The filled outline stays in view for a second before the room changes.
  co_await Seconds(1);
  if (isHiddenScene) {
    GameManager_2::Instance().OnBack();
  } else {
    TriggerHiddenScene(islandName, sceneName, sceneID, bundleName);
  }
}

}  // namespace lumo::library
