#include "engine/audio/SoundClip.h"

#include "engine/audio/SoundFormat.h"

namespace lumo {
namespace {

constexpr size_t kMostKeptSamples = size_t{10} * kSampleRate;

}  // namespace

SoundClip::SoundClip(std::string_view entry) : entry(entry), count(CountSamples(entry)) {}

SoundClip::SoundClip(std::vector<float> samples)
    : count(samples.size()), kept(std::make_shared<const std::vector<float>>(std::move(samples))), lent(kept) {}

SoundClip::Samples SoundClip::Decode() {
  if (Samples samples = lent.lock()) return samples;
  Samples samples = std::make_shared<const std::vector<float>>(DecodeSound(entry));
  lent = samples;
  if (count <= kMostKeptSamples) kept = samples;
  return samples;
}

}  // namespace lumo
