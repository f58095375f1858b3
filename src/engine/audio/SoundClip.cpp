#include "engine/audio/SoundClip.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundFormat.h"

namespace lumo {
namespace {

constexpr size_t kMostKeptSamples = size_t{10} * kSampleRate;

std::vector<SoundClip::Sample> Quantised(const std::vector<float>& samples) {
  std::vector<SoundClip::Sample> quantised(samples.size());
  std::ranges::transform(samples, quantised.begin(), [](float sample) {
    return static_cast<SoundClip::Sample>(std::lround(std::clamp(sample, -1.0F, 1.0F) * SoundClip::kFullScale));
  });
  return quantised;
}

}  // namespace

SoundClip::SoundClip(std::string_view entry) : entry(entry), count(CountSamples(entry)) {}

SoundClip::SoundClip(const std::vector<float>& samples)
    : count(samples.size()), kept(std::make_shared<const std::vector<Sample>>(Quantised(samples))), lent(kept) {}

SoundClip::Samples SoundClip::Decode() {
  if (Samples samples = lent.lock()) return samples;
  Samples samples = std::make_shared<const std::vector<Sample>>(Quantised(DecodeSound(entry)));
  lent = samples;
  if (count <= kMostKeptSamples) kept = samples;
  return samples;
}

}  // namespace lumo
