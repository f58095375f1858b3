#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace lumo::core {

/// Plays one track of ambience that goes on from scene to scene.
class BackGroundSoundPlayer : public Component {
  LUMO_COMPONENT(BackGroundSoundPlayer, Component)

 public:
  /// Made at first use.
  static BackGroundSoundPlayer& Instance();

  void OnCreate() override;

  /// The track that is playing already is not restarted; an empty one is silence.
  void setClip(const Sound& clip, float volume);
};

/// Chooses the ambience for its scene.
class BackgroundSound_ : public Component {
  LUMO_COMPONENT(BackgroundSound_, Component, backgroundSoundClip, volume)

 public:
  void OnCreate() override { BackGroundSoundPlayer::Instance().setClip(backgroundSoundClip, volume); }

 private:
  Sound backgroundSoundClip;
  float volume = 1;
};

}  // namespace lumo::core
