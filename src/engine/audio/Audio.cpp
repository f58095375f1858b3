/*
 * Tracks what is playing and derives each sound's position from the frame count, not from the
 * sound device. Begin adds entries; Update, run every frame, drops those that are over, wraps
 * loops and hands the rest as voices to the speaker, if there is one. Spectrum puts the same
 * voices through a mixer of its own.
 */
#include "engine/audio/Audio.h"

#include <kissfft/kissfft.hh>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundFormat.h"
#include "engine/audio/Speaker.h"

namespace lumo {

struct Audio::Playing {
  // Frames since the start turned into samples, less the finished rounds: at 60 frames and 48000
  // samples a second, 30 frames give 24000.
  size_t Position() const {
    return static_cast<size_t>(FrameCount() - startFrame) * kSampleRate / kFramesPerSecond - lapped;
  }
  bool Loops() const { return role == Role::Clip && source && source->loop; }
  // A loop is over only when its source has expired; once `loop` is switched off, the current
  // round plays out.
  bool IsOver() const { return source.IsExpired() || (!Loops() && Position() >= clip->SampleCount()); }

  uint64_t id;
  std::string key;
  std::shared_ptr<SoundClip> clip;
  float volume;
  Ref<AudioSource> source;
  Role role;
  int startFrame = FrameCount();
  size_t lapped = 0;  // samples played in earlier rounds of a loop
  // Holding these keeps long music decoded, since its clip has only a weak pointer to them.
  SoundClip::Samples samples;
};

Audio::Audio() {
  if (Env().interactive) {
    speaker = Speaker::Open();
    if (!speaker) LogInfo("No sound device; playing silently");
  }
  EveryFrame([this] { Update(); });
}

// Defined here because the header only declares Playing and Speaker.
Audio::~Audio() = default;

void Audio::Play(const Sound& sound, float soundVolume) { Begin(sound, soundVolume, nullptr, Role::OneShot); }

void Audio::SetPaused(bool paused) {
  if (speaker) speaker->SetPaused(paused);
}

void Audio::Begin(const Sound& sound, float soundVolume, const Ref<AudioSource>& source, Role role) {
  std::shared_ptr<SoundClip> clip = sound.Clip();
  // This also keeps empty clips out of `playing`, where Update divides by the sample count.
  if (!clip || clip->SampleCount() == 0) return;
  ++timesPlayed[sound.Key()];
  playing.push_back({.id = ++lastId,
                     .key = sound.Key(),
                     .clip = std::move(clip),
                     .volume = soundVolume,
                     .source = source,
                     .role = role});
}

void Audio::End(const AudioSource& source, bool oneShotsToo) {
  std::erase_if(
      playing, [&](const Playing& each) { return each.source == &source && (oneShotsToo || each.role == Role::Clip); });
}

bool Audio::IsSounding(const AudioSource& source) const {
  return std::ranges::any_of(playing, [&](const Playing& each) { return each.source == &source && !each.IsOver(); });
}

bool Audio::IsPlaying(std::string_view key) const {
  return std::ranges::any_of(playing, [&](const Playing& each) { return each.key == key && !each.IsOver(); });
}

int Audio::TimesPlayed(std::string_view key) const {
  const auto found = timesPlayed.find(key);
  return found == timesPlayed.end() ? 0 : found->second;
}

void Audio::Update() {
  std::erase_if(playing, [](const Playing& each) { return each.IsOver(); });
  // Adds whole rounds only: position 2500 in a clip of 1000 samples adds 2000 and leaves 500.
  for (Playing& each : playing) each.lapped += each.Position() / each.clip->SampleCount() * each.clip->SampleCount();
  if (speaker) speaker->Follow(Voices());
}

std::vector<Mixer::Voice> Audio::Voices() {
  std::vector<Mixer::Voice> voices;
  for (Playing& each : playing) {
    if (each.IsOver()) continue;
    // Decoded when first listed, so a run that never asks for voices decodes nothing here.
    if (!each.samples) each.samples = each.clip->Decode();
    const Vec2 levels = (each.source ? each.source->Levels() : Vec2(1)) * Clamp01(each.volume) * Clamp01(volume);
    voices.push_back({each.id, each.samples, each.Position(), each.Loops(), levels.x, levels.y});
  }
  return voices;
}

void Audio::Spectrum(std::span<float> bins) {
  const size_t count = 2 * bins.size();
  if (count == 0) return;
  std::vector<float> stereo(2 * count);
  // A fresh mixer starts each voice right at its given position and levels, with no glide left
  // from earlier calls.
  Mixer mixer;
  mixer.Follow(Voices());
  mixer.Mix(stereo);

  constexpr float kHammingMean = 0.54F;
  std::vector<std::complex<float>> windowed(count), transformed(count);
  for (size_t i = 0; i < count; ++i) {
    const float phase = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
    windowed[i] = stereo[2 * i] * (kHammingMean - (1 - kHammingMean) * std::cos(phase));
  }
  kissfft<float>(count, false).transform(windowed.data(), transformed.data());
  // Undoes the gain of transform and window: a constant 0.5 sums to 0.27 * count, which gives 0.5
  // in the first bin.
  for (size_t i = 0; i < bins.size(); ++i)
    bins[i] = std::abs(transformed[i]) / (kHammingMean * static_cast<float>(count));
}

}  // namespace lumo
