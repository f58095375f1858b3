#include "characters/parts/IdleAnimationSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Define.h"

namespace lumo::characters {

LUMO_DEFINE(IdleAnimationSound);

void IdleAnimationSound::Init() {
  if (!audioSource) audioSource = Get<AudioSource>();
}

void IdleAnimationSound::PlayIdleAnimationSound(const std::string& sound) const {
  if (!audioSource) return;
  audioSource->clip = Sound(sound);
  audioSource->Play();
}

}  // namespace lumo::characters
