#pragma once

#include <cstddef>
#include <vector>

namespace lumo::baker {

/// Mono sound at `kSampleRate`, with full scale at 1.
using Samples = std::vector<float>;

size_t SampleCount(double seconds);
double FromDecibels(double decibels);

/// The largest size of a sample.
float Peak(const Samples& samples);

/// Adds `part` to `mix` from `start` on, lengthening the mix as needed.
void MixInto(Samples& mix, const Samples& part, size_t start, double gain = 1);

/// The level of the loudest tenth of a second, with the deep tones counting as little as they do to the ear.
double Loudness(const Samples& samples);

/// Scales to `loudness`, or to less if a peak would pass `peak`.
void Normalise(Samples& samples, double loudness, double peak);

/// Cuts off the inaudible end, and fades what then ends the sound.
void TrimTail(Samples& samples);

/// Fades the first and the last `seconds` in and out along a half cosine, so that neither a start from silence, nor a
/// stop, nor a loop's seam clicks.
void FadeEnds(Samples& samples, double seconds);

/// Lays what rings on past `count` samples over the beginning, so that the sound repeats without a seam.
void WrapAround(Samples& samples, size_t count);

}  // namespace lumo::baker
