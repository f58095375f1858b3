#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace lumo {
class AudioSource;
}

namespace lumo::core {

struct IAudioClip {
  LUMO_RECORD(IAudioClip, key, clip, volume)

  std::string key;
  Sound clip;
  float volume = 1;
};

/// The music of the menus, on the audio source beside it. It fades in, and is quiet during a rewarded advertisement.
class IAudioSystem : public Component {
  LUMO_COMPONENT(IAudioSystem, Component, isMain, library, MuteSound, PlaySound)

 public:
  void OnCreate() override;
  void OnStart() override;

  void MuteSound();
  void PlaySound();

  /// These two also switch the music of the room.
  void MuteSoundCallBack();
  void PlaySoundCallBack();

  /// Plays an entry of the library, except in the first two seconds.
  void PlayOneShot(std::string_view key);
  void PlayOneShot(const Sound& clip, float volume);

  std::optional<IAudioClip> GetIAudioClip(std::string_view key) const;

 private:
  bool isMain = false;  // the scene builder decides when it is heard
  std::vector<IAudioClip> library;

  Ref<AudioSource> audioSource;
  RoutineHandle fade;
  float silentUntil = 0;  // game time
};

}  // namespace lumo::core
