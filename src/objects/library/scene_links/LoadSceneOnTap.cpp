/*
 * Plays a resting animation, then loads the configured room on a tap, with a delay only if there
 * is an animator to show the send-off.
 */
#include "objects/library/scene_links/LoadSceneOnTap.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "shell/GameManager_2.h"

namespace lumo::library {

using shell::GameManager_2;

LUMO_DEFINE(LoadSceneOnTap);

void LoadSceneOnTap::Init() {
  if (animator) animator->Play("anim0");
}

bool LoadSceneOnTap::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  constexpr float kSendOffTime = 2;  // seconds
  if (!animator) {
    Load();
  } else if (!sendOff) {
    animator->Play("anim1");
    // The handle is kept so that further taps during the wait neither replay the send-off nor load
    // the room twice.
    sendOff = After(kSendOffTime, [this] { Load(); });
  }
  return true;
}

void LoadSceneOnTap::Load() const {
  if (isPreviousScene) GameManager_2::Instance().ChangeStack(levelSelectScene);
  GameManager_2::LoadScene(sceneName, shell::SceneConfigHelper::ForRoom(islandName, sceneId));
}

}  // namespace lumo::library
