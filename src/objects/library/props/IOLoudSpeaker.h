#pragma once

#include <vector>

#include "core/entities/IOSimple.h"

namespace lumo::library {

/// Plays the next of its sounds at each tap.
class IOLoudSpeaker : public core::IOSimple {
  LUMO_COMPONENT(IOLoudSpeaker, IOSimple, tapSounds, saved(clipIndex, "state", AsText, IndexInto(&Self::tapSounds)))

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  void ChangeAudioClip();

  std::vector<Sound> tapSounds;
  int clipIndex = 0;  // of the sound played last
};

}  // namespace lumo::library
