/*
 * Resolves a sound's key to a clip, made from its package entry on first use and then shared by
 * later sounds with that key.
 */
#include "engine/audio/Sound.h"

#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundFormat.h"
#include "engine/system/Log.h"

namespace lumo {
namespace {

struct LoadedClips {
  std::unordered_map<std::string, std::shared_ptr<SoundClip>> byKey;
};

}  // namespace

Sound Sound::Find(std::string_view key) { return Service<Assets>().Read(SoundEntry(key)) ? Sound(key) : Sound(); }

Sound Sound::FromSamples(std::string key, std::vector<float> samples) {
  Sound sound;
  sound.key = std::move(key);
  // With a clip of its own, the sound skips the packages and the shared map in Clip.
  sound.own = std::make_shared<SoundClip>(samples);
  return sound;
}

float Sound::Length() const {
  const auto clip = Clip();
  return clip ? static_cast<float>(clip->SampleCount()) / kSampleRate : 0;
}

std::shared_ptr<SoundClip> Sound::Clip() const {
  if (own || key.empty()) return own;
  // A missing key leaves a null here, so the next call looks again and reports the error again.
  std::shared_ptr<SoundClip>& clip = Service<LoadedClips>().byKey[key];
  if (clip) return clip;
  if (const auto entry = Service<Assets>().Read(SoundEntry(key))) {
    clip = std::make_shared<SoundClip>(*entry);
  } else {
    ReportError("There is no sound \"{}\"", key);
  }
  return clip;
}

}  // namespace lumo
