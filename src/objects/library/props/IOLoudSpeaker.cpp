/*
 * Moves clipIndex on before playing, and wraps round: with three sounds and clipIndex 0, the next
 * taps play 1, 2 and 0.
 */
#include "objects/library/props/IOLoudSpeaker.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(IOLoudSpeaker);

bool IOLoudSpeaker::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (!tapSounds.empty()) ChangeAudioClip();
  return true;
}

void IOLoudSpeaker::ChangeAudioClip() {
  if (++clipIndex == std::ssize(tapSounds)) clipIndex = 0;
  PlaySound(tapSounds[clipIndex]);
  GetAnimator().Replay("anim1");
}

}  // namespace lumo::library
