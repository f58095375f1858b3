#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Type.h"

namespace lumo {
class AudioSource;
}

namespace lumo::core {

/// A sound and how to play it.
struct AudioObject {
  LUMO_RECORD(AudioObject, Key, loop, volume)

  /// In place of the clip that the source was playing.
  void PlayOn(AudioSource& source) const;

  Sound Key;
  bool loop = false;
  float volume = 1;
};

}  // namespace lumo::core
