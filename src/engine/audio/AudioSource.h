#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace lumo {

/// Plays sounds for as long as its object is active. `volume`, `mute` and `loop` also change what is playing already.
class AudioSource : public Component {
  LUMO_COMPONENT(AudioSource, Component, clip, volume, loop, mute, playOnAwake, range, Play, Stop)

 public:
  static constexpr bool kWakesFirst = true;

  /// Starts `clip` from its beginning, in place of the clip that was playing.
  void Play();

  /// Plays a sound once, on top of whatever else plays here.
  void PlayOneShot(const Sound& sound, float volumeScale = 1);

  /// Stops the clip and the one-shots.
  void Stop();

  /// Whether the clip or a one-shot is playing, audibly or not.
  bool IsPlaying() const;

  /// How loud this source is on the left and on the right.
  Vec2 Levels() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Sound clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;

  /// Whether the clip starts whenever the source becomes active.
  bool playOnAwake = false;

  /// Above 0 the source is positional: heard from its side, and not at all this many units from the camera.
  float range = 0;
};

}  // namespace lumo
