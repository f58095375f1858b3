#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Type.h"

namespace lumo::core {

/// A sound and how to play it.
struct AudioObject {
  LUMO_RECORD(AudioObject, Key, loop, volume)

  Sound Key;
  bool loop = false;
  float volume = 1;
};

}  // namespace lumo::core
