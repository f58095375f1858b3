/*
 * Copies the clip, loop flag and volume into a source before starting it.
 */
#include "core/sound/AudioObject.h"

#include "engine/audio/AudioSource.h"

namespace lumo::core {

void AudioObject::PlayOn(AudioSource& source) const {
  source.clip = Key;
  source.loop = loop;
  source.volume = volume;
  source.Play();
}

}  // namespace lumo::core
