/*
 * Plays a sound by its key on a source that Init looks for on the same object if none was set.
 */
#include "characters/parts/IdleAnimationSound.h"

#include "characters/PaletteObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Define.h"

namespace lumo::characters {

LUMO_DEFINE(IdleAnimationSound);

void IdleAnimationSound::Init() {
  if (!audioSource) audioSource = Get<AudioSource>();
}

void IdleAnimationSound::PlayIdleAnimationSound(const std::string& sound) const {
  const Ref<PaletteObject> owner = GetNode().GetInParents<PaletteObject>();
  // Without a PaletteObject among the parents the sound still plays.
  if (!audioSource || (owner && owner->inPalette)) return;
  audioSource->clip = Sound(sound);
  audioSource->Play();
}

}  // namespace lumo::characters
