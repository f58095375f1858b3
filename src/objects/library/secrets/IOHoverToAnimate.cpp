/*
 * Connects a held tool to the wall beneath it. Hovering over a SecretDoor starts its crumbling,
 * with a looping sound and optional dust while the wall is not yet open, and remembers it in
 * secretDoor. Leaving uses that reference to halt the wall, and stops dust and sound.
 */
#include "objects/library/secrets/IOHoverToAnimate.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Define.h"
#include "objects/library/secrets/SecretDoor.h"

namespace lumo::library {

LUMO_DEFINE(IOHoverToAnimate);

void IOHoverToAnimate::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({core::ID::HOVER_ANIM});
  audioSource = Get<AudioSource>();
  audioSource->loop = true;
}

Ref<core::IObject> IOHoverToAnimate::OnPointerUp(Vec2 worldPoint, int pointerId) {
  // Another finger's release must not end the hammering of a tool that is still being dragged.
  if (pointerId == draggingPointerId) GetAnimator().Play("anim0");
  return IOSimple::OnPointerUp(worldPoint, pointerId);
}

bool IOHoverToAnimate::OnHoverEnter(IEntity& interactor) {
  const Ref<SecretDoor> wall = interactor.As<SecretDoor>();
  if (!wall) return false;
  secretDoor = wall;
  wall->playAnim();
  // An open wall has nothing left to crumble, so the tool swings there without starting dust or
  // sound.
  if (!wall->isOpen) {
    PlayDust("anim1");
    if (!audioSource->IsPlaying()) audioSource->Play();
  }
  GetAnimator().Play("anim1");
  return true;
}

void IOHoverToAnimate::OnHoverExit(IEntity& /*interactor*/) {
  if (!secretDoor) return;
  secretDoor->StopAnim();
  PlayDust("anim0");
  audioSource->Stop();
}

void IOHoverToAnimate::PlayDust(std::string_view state) const {
  if (dustAnimator && playDustAnim) dustAnimator->Play(state);
}

}  // namespace lumo::library
