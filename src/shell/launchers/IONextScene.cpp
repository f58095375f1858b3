/*
 * Each arrow passes its tap straight to GameManager_2, wherever it fell and whichever pointer made
 * it, and returns true.
 */
#include "shell/launchers/IONextScene.h"

#include "engine/scene/Define.h"
#include "shell/GameManager_2.h"

namespace lumo::shell {

LUMO_DEFINE(IONextScene);
LUMO_DEFINE(IOPreviousScene);

bool IONextScene::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  GameManager_2::LoadNextGameScene();
  return true;
}

bool IOPreviousScene::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  GameManager_2::LoadPreviousGameScene();
  return true;
}

}  // namespace lumo::shell
