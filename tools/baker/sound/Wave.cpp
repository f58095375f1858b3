/*
 * Synthesizes one layer of a sound from its YAML description. The constructor turns the
 * description into curves and numbers, Render places the repeats on a common mix, and RenderOnce
 * computes one of them sample by sample: oscillator or noise, then band-pass, then envelope,
 * tremolo and fades. Pitches are kept as keys and become hertz only at the point of use. All
 * chance comes from the caller's generator, so the number and order of draws shape everything
 * rendered after them.
 */
#include "baker/sound/Wave.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "baker/sound/Score.h"
#include "engine/audio/SoundFormat.h"

namespace lumo::baker {
namespace {

using std::numbers::pi;

constexpr double kConcertHertz = 440, kConcertKey = 69;
constexpr double kHighestHertz = 7000;
constexpr double kAttackSeconds = 0.002, kReleaseSeconds = 0.004;
constexpr double kOverlapSeconds = 0.25;
constexpr int kMostHarmonics = 40;

// The points are spread evenly over the length: "rise" has six, so it peaks at 0.8 of the way.
// "hit" starts at full level and relies on the short attack fade in RenderOnce to avoid a click.
const std::map<std::string_view, std::vector<double>> kEnvelopes{{"hit", {1, 0.6, 0.36, 0.21, 0.12, 0.06, 0.025, 0}},
                                                                 {"swell", {0, 0.5, 0.87, 1, 0.87, 0.5, 0}},
                                                                 {"flat", {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
                                                                 {"rise", {0, 0.15, 0.35, 0.65, 1, 0}}};

// Twelve keys double the frequency: key 69 gives 440, key 81 gives 880. The ceiling also bounds
// the centre of the band-pass filter.
double Hertz(double key) { return std::min(kHighestHertz, kConcertHertz * std::exp2((key - kConcertKey) / 12)); }

/// From 0 to 1. The standard distributions differ between libraries, and a bake should not.
double Chance(std::mt19937& random) { return static_cast<double>(random()) / std::mt19937::max(); }

// Reads a curve between its points. Six points at progress 0.5 give place 2.5, halfway between the
// third and the fourth. At progress 1 the second index is held at the last point. The curve must
// not be empty; a single value is constant.
double Along(const std::vector<double>& curve, double progress) {
  const double place = std::min(progress, 1.0) * static_cast<double>(curve.size() - 1);
  const auto before = static_cast<size_t>(place);
  return std::lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - std::floor(place));
}

std::vector<double> ReadPitches(const Yaml& value) {
  std::vector<double> keys;
  for (const Yaml& item : value.IsList() ? value.Items() : std::vector{value}) {
    if (item.IsNumber() && item.Number() > 0) {
      // The inverse of Hertz below its ceiling: 880 becomes key 81. Numbers of 0 or less do not
      // get here, as they have no logarithm.
      keys.push_back(kConcertKey + 12 * std::log2(item.Number() / kConcertHertz));
    } else if (const auto key = KeyOfNote(item.Text())) {
      keys.push_back(*key);
    } else {
      throw item.Expected("hertz or a note such as C5");
    }
  }
  if (keys.empty()) throw value.Expected("at least one pitch");
  return keys;
}

std::vector<double> ReadEnvelope(const Yaml& value) {
  if (value.IsList()) return value.Numbers(2, 32, "[level, level, ...]");
  const auto found = kEnvelopes.find(value.Text());
  if (found == kEnvelopes.end()) throw Unknown(value.Where(), "envelope", value.Text(), NamesOf(kEnvelopes));
  return found->second;
}

/// Harmonics `stride` apart that fall off as 1/n or 1/n², summed only as far up as is pleasant and free of aliasing.
double Harmonics(double phase, double hertz, int stride, bool mellow) {
  double sum = 0;
  // At 1000 hertz a saw gets harmonics 1 to 6. The last factor shrinks to 0 towards the ceiling,
  // from 6/7 for the first to 1/7 for the sixth, so a gliding tone loses its upper harmonics
  // gradually and not with a click.
  for (int n = 1; n <= kMostHarmonics && n * hertz < kHighestHertz; n += stride) {
    sum += std::sin(n * phase) / (mellow ? n * n : n) * (1 - n * hertz / kHighestHertz);
  }
  return sum;
}

/// A state-variable band-pass filter, which stays stable while its centre moves.
class BandPass {
 public:
  double Filter(double input, double hertz, double sharpness) {
    // The tangent makes up for the frequency warping of the digital filter, so that the peak falls
    // at `hertz`, which must stay below half the sample rate. The gain at the peak equals
    // `sharpness`, so a sharper band is also louder there.
    const double g = std::tan(pi * hertz / kSampleRate);
    const double band = (first + g * (input - second)) / (1 + g * (g + 1 / sharpness));
    first = 2 * band - first;
    second += 2 * g * band;
    return band;
  }

 private:
  double first = 0, second = 0;
};

}  // namespace

Wave::Wave(const Yaml& layer, double loopSeconds) {
  if (const Yaml tone = layer["tone"]) {
    pitch = ReadPitches(tone);
    const Yaml wave = layer["wave"];
    shape = wave.Is("saw") ? Shape::kSaw : wave.Is("triangle") ? Shape::kTriangle : Shape::kSine;
    // Any unknown word has become kSine above, so a sine that was not asked for by name is a
    // mistake. A missing wave is a plain sine.
    if (wave && shape == Shape::kSine && !wave.Is("sine")) throw wave.Expected("sine, triangle or saw");
    if (layer["formant"]) band = ReadPitches(layer["formant"]);
  } else {
    band = ReadPitches(layer["noise"]);
  }
  // The lower bound keeps the filter from dividing by 0.
  sharpness = std::max(0.1, layer["q"].NumberOr(shape == Shape::kNoise ? 1 : 2));
  steady = !layer["length"];
  length = layer["length"].NumberOr(loopSeconds);
  // This also catches a layer without a length when `loopSeconds` is 0. RenderOnce divides by the
  // length.
  if (length <= 0) throw Mistake(layer.Where(), "expected a length above 0");
  envelope = layer["envelope"] ? ReadEnvelope(layer["envelope"]) : steady ? Curve{1} : kEnvelopes.at("hit");

  const auto pair = [&](std::string_view key, std::string_view form) {
    const std::vector<double> numbers = layer[key] ? layer[key].Numbers(2, 2, form) : std::vector<double>{0, 0};
    return std::pair(numbers[0], numbers[1]);
  };
  std::tie(vibrato.hertz, vibrato.depth) = pair("vibrato", "[hertz, semitones]");
  std::tie(tremolo.hertz, tremolo.depth) = pair("tremolo", "[hertz, depth]");
  const auto [repeats, every] = pair("repeat", "[times, seconds between]");
  const auto [scattered, over] = pair("scatter", "[times, seconds in all]");
  // A layer sounds at least once. With both keys given, the larger number counts, and the
  // scattered times win if their span is above 0.
  count = static_cast<int>(std::max({1.0, repeats, scattered}));
  interval = every;
  scatterSeconds = over;
  rise = layer["rise"].NumberOr(0);
  vary = layer["vary"].NumberOr(0);
}

Samples Wave::Render(std::mt19937& random) const {
  Samples mix;
  for (int i = 0; i < count; ++i) {
    const bool scattered = scatterSeconds > 0 && i > 0;
    // The first sound starts at 0 even when scattered, so the layer does not begin with a random
    // silence. A repeat of [3, 0.2] starts at 0, 0.2 and 0.4 seconds.
    const double start = scattered ? Chance(random) * scatterSeconds : i * interval;
    const double gain = scattered ? std::lerp(0.35, 1.0, Chance(random)) : 1;
    // With rise 2 and vary 0.5, the third sound lies 3.5 to 4.5 semitones up. The draw is made
    // even when vary is 0.
    const double semitones = i * rise + (2 * Chance(random) - 1) * vary;
    MixInto(mix, RenderOnce(semitones, random), SampleCount(start), gain);
  }
  return mix;
}

Samples Wave::RenderOnce(double semitones, std::mt19937& random) const {
  // A steady wave runs on past the end of its loop, to be cross-faded with its own beginning.
  const double seconds = length + (steady ? kOverlapSeconds : 0);
  const double fadeIn = steady ? kOverlapSeconds : kAttackSeconds;
  const double fadeOut = steady ? kOverlapSeconds : kReleaseSeconds;
  // The overlap goes through the beginning of the curves again: in a loop of 4 seconds, time 4.1
  // has progress 0.025, like time 0.1.
  const auto progressAt = [&](double time) { return (steady ? std::fmod(time, length) : time) / length; };
  const auto hertzAt = [&](double time) {
    return Hertz(Along(pitch, progressAt(time)) + semitones + vibrato.depth * std::sin(2 * pi * vibrato.hertz * time));
  };
  // A steady tone is tuned to a whole number of cycles, or it would cancel itself in the cross-fade.
  double tuning = 1;
  if (steady && shape != Shape::kNoise) {
    double cycles = 0;
    // Summing the frequency at each sample and dividing by the rate counts the cycles in one loop,
    // glide and vibrato included. If that is 880.6, the tuning of 881 / 880.6 raises the pitch by
    // a barely audible amount.
    for (size_t i = 0; i < SampleCount(length); ++i) cycles += hertzAt(static_cast<double>(i) / kSampleRate);
    cycles /= kSampleRate;
    tuning = std::round(cycles) / cycles;
  }

  Samples samples(SampleCount(seconds));
  BandPass filter, softener;
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    double fade = std::min({1.0, time / fadeIn, (seconds - time) / fadeOut});
    double value = 0;
    if (shape == Shape::kNoise) {
      value = 2 * Chance(random) - 1;
      // The two ends of a noise are unrelated, so their powers add and not their levels. Halfway
      // through the cross-fade each has 0.707, whose squares add up to 1. Tones overlap in step
      // and keep the straight fade.
      fade = std::sqrt(fade);
    } else {
      const double hertz = hertzAt(time) * tuning;
      // The phase is accumulated and not computed from the time, or a changing pitch would make
      // the wave jump.
      phase += 2 * pi * hertz / kSampleRate;
      const bool mellow = shape == Shape::kTriangle;
      value = shape == Shape::kSine ? std::sin(phase) : Harmonics(phase, hertz, mellow ? 2 : 1, mellow);
    }
    if (!band.empty()) {
      const double centre = Hertz(Along(band, progressAt(time)) + semitones);
      value = filter.Filter(value, centre, sharpness);
      // The second pass, a broad one, makes noise fall off more steeply on both sides of the
      // centre.
      if (shape == Shape::kNoise) value = softener.Filter(value, centre, 0.7);
    }
    // Swings between 1 and 1 - depth, starting at 1: a depth of 0.4 dips to 0.6 half a cycle in.
    const double pulse = 1 - tremolo.depth * (0.5 - 0.5 * std::cos(2 * pi * tremolo.hertz * time));
    samples[i] = static_cast<float>(value * Along(envelope, progressAt(time)) * pulse * fade);
  }
  return samples;
}

}  // namespace lumo::baker
