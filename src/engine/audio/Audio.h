#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Ref.h"
#include "engine/system/Service.h"

namespace lumo {

class AudioSource;
class Speaker;

/// Everything that sounds, as a Service. It keeps time by the game's frames, and the sound device merely follows, so a
/// run is the same with or without one.
class Audio {
 public:
  Audio();
  ~Audio();

  /// Plays a sound to its end, whatever becomes of the caller.
  void Play(const Sound& sound, float soundVolume = 1);

  /// Holds the sound device still, for as long as no frames are stepped.
  void SetPaused(bool paused);

  /// Fills `bins` with the strength of what is heard now, in equal bands from 0 Hz up, through a Hamming window.
  void Spectrum(std::span<float> bins);

  /// What is heard now, for a mixer to follow.
  std::vector<Mixer::Voice> Voices();

  /// How often the sound with this key was started in this run.
  int TimesPlayed(std::string_view key) const;
  bool IsPlaying(std::string_view key) const;

  /// Of all sound together.
  float volume = 1;

 private:
  friend class AudioSource;

  struct Playing;

  /// A source's own clip loops while the source says so; one-shots never do.
  enum class Role { Clip, OneShot };

  void Begin(const Sound& sound, float soundVolume, const Ref<AudioSource>& source, Role role);
  void End(const AudioSource& source, bool oneShotsToo);
  bool IsSounding(const AudioSource& source) const;
  void Update();

  std::vector<Playing> playing;
  std::map<std::string, int, std::less<>> timesPlayed;
  uint64_t lastId = 0;
  std::unique_ptr<Speaker> speaker;
};

}  // namespace lumo
