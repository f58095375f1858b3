#pragma once

#include <array>
#include <string_view>

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace lumo {
class AudioSource;
}

namespace lumo::core {

/// A room's sound effects: five at a time and one loop. It is silent while the room settles.
class SoundManager : public Component {
  LUMO_COMPONENT(SoundManager, Component)

 public:
  static constexpr int kPoolCapacity = 5;
  static constexpr float kStartSilence = 2.5F;  // seconds

  void Init();

  /// The authored sound if there is one, else the default.
  static Sound GetAudioKey(const Sound& authored, std::string_view defaultKey);

  /// The sound of the first key that the packages have; empty if they have neither.
  static Sound GetAudioClip(std::string_view id, std::string_view defaultID = {});

  /// The sixth sound at once cuts off the first. An empty sound plays nothing.
  void PlayOneShot(const Sound& sound, float volume = 1);

  /// Replaces the loop that is playing.
  void PlayInLoop(const Sound& sound, float volume = 1);
  void StopInLoopSound();
  void Stop();
  bool IsPlaying() const;

  /// Drops whatever is played in the next so many seconds.
  void KeepSilentFor(float seconds);

 private:
  bool IsSilent() const { return GameTime() < silentUntil; }

  std::array<Ref<AudioSource>, kPoolCapacity> players;
  Ref<AudioSource> loopSource;
  int audioSourcePointer = 0;
  float silentUntil = 0;  // game time
};

}  // namespace lumo::core
