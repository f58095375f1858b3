/*
 * Fades a source's volume in a routine, starting from 0.2 whatever the volume was; halfway to a
 * target of 1 it is 0.6.
 */
#include "core/sound/FadeAudioSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Define.h"

namespace lumo::core {

Routine FadeAudioSource::StartFade(Ref<AudioSource> audioSource, float duration, float targetVolume) {
  constexpr float kStartVolume = 0.2F;
  return Over(duration, [audioSource = std::move(audioSource), targetVolume](float progress) {
    // The source may be gone before the fade ends.
    if (audioSource) audioSource->volume = Lerp(kStartVolume, targetVolume, progress);
  });
}

LUMO_DEFINE(FadeOutSound);

void FadeOutSound::OnStart() { Start(FadeAudioSource::StartFade(Get<AudioSource>(), 1, 1)); }

}  // namespace lumo::core
