#pragma once

#include "engine/scene/Component.h"

namespace lumo {
class AudioSource;
}

namespace lumo::core {

namespace FadeAudioSource {

/// Takes the volume from a low start to the target.
Routine StartFade(Ref<AudioSource> audioSource, float duration, float targetVolume);

}  // namespace FadeAudioSource

/// Fades in the audio source beside it.
class FadeOutSound : public Component {
  LUMO_COMPONENT(FadeOutSound, Component)

 public:
  void OnStart() override;
};

}  // namespace lumo::core
