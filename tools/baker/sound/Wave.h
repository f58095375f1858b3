#pragma once

#include <random>
#include <vector>

#include "baker/Yaml.h"
#include "baker/sound/Samples.h"

namespace lumo::baker {

/// A gliding tone or a band of noise, sounded once, in a rhythm or scattered in time.
class Wave {
 public:
  /// In a loop of `loopSeconds`, a layer without a length sounds all the way round.
  Wave(const Yaml& layer, double loopSeconds);

  Samples Render(std::mt19937& random) const;

 private:
  enum class Shape { kNoise, kSine, kTriangle, kSaw };

  struct Wobble {
    double hertz = 0, depth = 0;
  };

  /// Values spread evenly over the length.
  using Curve = std::vector<double>;

  Samples RenderOnce(double semitones, std::mt19937& random) const;

  Shape shape = Shape::kNoise;
  Curve pitch, band;  // MIDI keys, so that a glide is even to the ear
  double sharpness = 1;
  Curve envelope;
  Wobble vibrato, tremolo;
  double length = 0;
  bool steady = false;
  int count = 1;
  double interval = 0, scatterSeconds = 0;
  double rise = 0, vary = 0;  // semitones
};

}  // namespace lumo::baker
