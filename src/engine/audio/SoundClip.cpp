#include "engine/audio/SoundClip.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundFormat.h"

namespace lumo {
namespace {

constexpr size_t kMostKeptSamples = size_t{10} * kSampleRate;

SoundClip::Sample Quantised(float sample) {
  return static_cast<SoundClip::Sample>(std::lround(std::clamp(sample, -1.0F, 1.0F) * SoundClip::kFullScale));
}

std::vector<SoundClip::Sample> Quantised(const std::vector<float>& samples) {
  std::vector<SoundClip::Sample> quantised(samples.size());
  std::ranges::transform(samples, quantised.begin(), [](float sample) { return Quantised(sample); });
  return quantised;
}

/// Straight into sixteen bits: a tune decoded into floats first took three times its final size at that moment, and
/// more while the floats' vector grew (8.7 MB more for the bedroom's music).
std::vector<SoundClip::Sample> DecodeQuantised(std::string_view entry, size_t count) {
  std::vector<SoundClip::Sample> samples;
  samples.reserve(count);
  DecodeSound(entry, [&](std::span<const float> chunk) {
    for (const float sample : chunk) samples.push_back(Quantised(sample));
  });
  return samples;
}

}  // namespace

SoundClip::SoundClip(std::string_view entry) : entry(entry), count(CountSamples(entry)) {}

SoundClip::SoundClip(const std::vector<float>& samples)
    : count(samples.size()), kept(std::make_shared<const std::vector<Sample>>(Quantised(samples))), lent(kept) {}

SoundClip::Samples SoundClip::Decode() {
  if (Samples samples = lent.lock()) return samples;
  Samples samples = std::make_shared<const std::vector<Sample>>(DecodeQuantised(entry, count));
  lent = samples;
  if (count <= kMostKeptSamples) kept = samples;
  return samples;
}

}  // namespace lumo
