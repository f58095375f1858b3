/*
 * Each half of the transition fires an animator trigger, then waits until the animation's closing
 * call sets the matching flag.
 */
#include "shell/SceneTransition.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "engine/scene/Scene.h"

namespace lumo::shell {

LUMO_DEFINE(SceneTransition);

// The old scene is unloaded between OnEnter and OnExit, and the screen must outlive it.
void SceneTransition::OnCreate() { KeepAcrossScenes(GetNode()); }

Routine SceneTransition::OnEnter() {
  // Cleared before the trigger, or a flag left from an earlier run would end the wait at once.
  enterFinished = false;
  GetAnimator().SetTrigger("EnterLoop");
  co_await WaitUntil([this] { return enterFinished; });
}

Routine SceneTransition::OnExit() {
  exitFinished = false;
  GetAnimator().SetTrigger("ExitLoop");
  co_await WaitUntil([this] { return exitFinished; });
}

}  // namespace lumo::shell
