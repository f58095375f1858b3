/*
 * Passes each tap to the base switch first, then reads currentState: state 1 rings and blinks, any
 * other falls silent, and the listed animators follow.
 */
#include "objects/library/switches/IOTapToTaps.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Define.h"
#include "objects/library/lights/IOSprite.h"

namespace lumo::library {

LUMO_DEFINE(IOTapToTaps);

void IOTapToTaps::Init() {
  IOSimpleTap::Init();
  // The light is sought below the hub's node; without one the bell stays silent in state 1 too.
  alphaSprite = iSystem->GetNode().GetInChildren<IOSprite>();
}

bool IOTapToTaps::OnTap(Vec2 worldPoint, int pointerId) {
  IOSimpleTap::OnTap(worldPoint, pointerId);
  if (alphaSprite && currentState == 1) {
    Ring();
  } else {
    FallSilent();
  }
  for (const Ref<Animator>& object : objects) object->Play(fmt::format("anim{}", currentState));
  return true;
}

void IOTapToTaps::Ring() {
  // Stopped before the handle is overwritten, since the old blink could not be reached through it
  // afterwards.
  blinking.Stop();
  blinking = alphaSprite->Start(alphaSprite->Light_Blinking(alphacolor));
  if (bellRingingSound) bellRingingSound->Play();
}

void IOTapToTaps::FallSilent() {
  blinking.Stop();
  if (alphaSprite) alphaSprite->SetColor(kClear);
  if (bellRingingSound) bellRingingSound->Stop();
}

}  // namespace lumo::library
