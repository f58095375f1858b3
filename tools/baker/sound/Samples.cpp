/*
 * Measures, scales, mixes and trims buffers of mono samples for the code that renders sounds. The
 * functions keep no state and change the buffers in place. Levels are amplitudes here, with
 * decibels converted beforehand.
 */
#include "baker/sound/Samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/SoundFormat.h"

namespace lumo::baker {
namespace {

constexpr double kLoudnessSeconds = 0.1;
constexpr double kDeepHertz = 150;
constexpr double kInaudibleDecibels = -48;
constexpr double kFadeSeconds = 0.01;

}  // namespace

float Peak(const Samples& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(std::max(0.0, seconds) * kSampleRate)); }

// Amplitude, not power: 20 decibels are a factor of 10, and -6 about a half.
double FromDecibels(double decibels) { return std::pow(10, decibels / 20); }

void MixInto(Samples& mix, const Samples& part, size_t start, double gain) {
  mix.resize(std::max(mix.size(), start + part.size()));
  for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * static_cast<float>(gain);
}

// `deep` follows the slow part of the signal, and subtracting it leaves what lies above the deep
// tones. `sum` holds the squares of the last `window` samples, with `squares` as a ring that gives
// back the one to drop.
double Loudness(const Samples& samples) {
  const size_t window = SampleCount(kLoudnessSeconds);
  const double follow = 2 * std::numbers::pi * kDeepHertz / kSampleRate;
  std::vector<double> squares(window);
  double deep = 0, sum = 0, most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    deep += (samples[i] - deep) * follow;
    const double heard = samples[i] - deep;
    sum += heard * heard - squares[i % window];
    squares[i % window] = heard * heard;
    most = std::max(most, sum);
  }
  // Divides by the full window even if the sound is shorter. A filtered level of 0.5 that lasts
  // half a window therefore counts as about 0.35.
  return std::sqrt(most / static_cast<double>(window));
}

void Normalise(Samples& samples, double loudness, double peak) {
  const double present = Loudness(samples);
  // Silent and empty buffers stay as they are, which also avoids dividing by zero below.
  if (present == 0) return;
  const auto gain = static_cast<float>(std::min(loudness / present, peak / Peak(samples)));
  for (float& sample : samples) sample *= gain;
}

void TrimTail(Samples& samples) {
  // Relative to the sound's own peak, at about 1/251 of it. In pure silence this is 0, and nothing
  // is cut.
  const double audible = Peak(samples) * FromDecibels(kInaudibleDecibels);
  while (!samples.empty() && std::abs(samples.back()) < audible) samples.pop_back();
  const size_t fade = SampleCount(kFadeSeconds);
  for (size_t i = 0; i < std::min(fade, samples.size()); ++i) {
    // Runs backwards from the last sample, which becomes 0.
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

void FadeEnds(Samples& samples, double seconds) {
  // At most half the sound, so that the two fades never overlap.
  const size_t fade = std::min(SampleCount(seconds), samples.size() / 2);
  for (size_t i = 0; i < fade; ++i) {
    const auto gain = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fade));
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
}

// With a `count` of 100, sample 230 is added to sample 30. A shorter sound is filled up with
// silence. `count` must be above 0 if there are samples.
void WrapAround(Samples& samples, size_t count) {
  for (size_t i = count; i < samples.size(); ++i) samples[i % count] += samples[i];
  samples.resize(count);
}

}  // namespace lumo::baker
