/*
 * Turns a written sound into layers, mixes them to a set loudness and codes the result as Vorbis.
 * A layer is either a score played on the soundfont or a synthesised wave. Rendering levels each
 * layer by itself before mixing, so that the written gains compare like with like, and levels the
 * mix again at the end. Encoding renders once and then repeats only the coding, until the decoded
 * sound keeps within its limits.
 */
#include "baker/sound/Recipe.h"

#include <limits>

#include "baker/sound/Soundfont.h"
#include "baker/sound/Vorbis.h"
#include "engine/audio/SoundFormat.h"

namespace lumo::baker {
namespace {

// Loudness against full scale. Five effects at once over the music stay clear of the mixer's limiter.
constexpr double kEffectDecibels = -18;
constexpr double kLoopDecibels = -26;
constexpr double kMusicDecibels = -27;
// As an amplitude this is about 0.63 of full scale.
constexpr double kPeakDecibels = -4;
// Coding rounds the level of a sound up by less than this.
constexpr double kAllowanceDecibels = 0.1;

// Long enough that neither a start nor an end clicks, short enough that a loop's seam is not heard as a gap.
constexpr double kFadeSeconds = 0.006;
// The most that a first or last sample may be, as decoded.
constexpr float kQuietEdge = 0.01F;
// Counts the first coding too, so a sound is softened three times at most.
constexpr int kMostCodings = 4;

}  // namespace

Recipe::Recipe(const Yaml& written, Mistakes& mistakes) : spoilt(written.Where(), "") {
  // A bare list is a plain effect, with no place to write a loop, a tempo or a level.
  if (written.IsList()) {
    decibels = kEffectDecibels;
    for (const Yaml& layer : written.Items()) AddLayer(layer, std::nullopt, mistakes);
    return;
  }
  const std::optional<Metre> metre = written["tempo"] ? std::optional(Metre::Read(written)) : std::nullopt;
  // Set before any layer is added, because `Wave` is given it. In music the metre decides and
  // `loop` is not read: 8 bars of 4 beats at tempo 120 last 16 seconds.
  loopSeconds = metre ? metre->Seconds() : written["loop"].NumberOr(0);
  decibels = metre ? kMusicDecibels : loopSeconds > 0 ? kLoopDecibels : kEffectDecibels;
  // Shifts the target of the sound's kind: a loop with level 3 aims at -23 decibels.
  decibels += written["level"].NumberOr(0);
  if (!written["layers"]) {
    // Without `layers` the recipe is its own single layer, which is why `AddLayer` accepts `loop`
    // and `level` as keys.
    AddLayer(written, metre, mistakes);
    return;
  }
  written.CheckKeys({"layers", "loop", "level", "tempo", "beats", "bars", "swing", "chords"}, mistakes);
  for (const Yaml& layer : written["layers"].Items()) AddLayer(layer, metre, mistakes);
}

void Recipe::AddLayer(const Yaml& layer, const std::optional<Metre>& metre, Mistakes& mistakes) {
  const double start = layer["at"].NumberOr(0);
  const double gain = layer["gain"].NumberOr(0);
  if (layer["notes"]) {
    layer.CheckKeys({"notes", "instrument", "step", "hold", "decay", "octave", "at", "gain", "loop", "level"},
                    mistakes);
    // Instruments that take turns give one score each. They become separate layers with the same
    // start and gain, and each is levelled by itself.
    for (Score& score : ReadScores(layer, metre)) layers.push_back({std::move(score), start, gain});
  } else if (layer["tone"] || layer["noise"]) {
    layer.CheckKeys({"tone", "noise", "wave", "formant", "q", "length", "envelope", "vibrato", "tremolo", "repeat",
                     "scatter", "rise", "vary", "at", "gain", "loop", "level"},
                    mistakes);
    layers.push_back({Wave(layer, loopSeconds), start, gain});
  } else {
    throw layer.Expected("a layer with notes, a tone or noise");
  }
}

Samples Recipe::Render() const {
  // The fixed default seed makes each rendering the same. The waves draw from it in turn, so
  // reordering the layers can change how they sound.
  std::mt19937 random;
  Samples mix;
  for (const Layer& layer : layers) {
    const auto* score = std::get_if<Score>(&layer.source);
    Samples part = score ? Perform(*score) : std::get<Wave>(layer.source).Render(random);
    // No peak limit applies here, since the mix is scaled as a whole further down.
    Normalise(part, FromDecibels(layer.decibels), std::numeric_limits<double>::infinity());
    MixInto(mix, part, SampleCount(layer.start));
  }
  if (loopSeconds > 0) {
    // Wrapping adds the tail onto the beginning and can raise the level, so it comes before the
    // final levelling.
    WrapAround(mix, SampleCount(loopSeconds));
  } else {
    TrimTail(mix);
  }
  Normalise(mix, FromDecibels(decibels), FromDecibels(kPeakDecibels));
  FadeEnds(mix, kFadeSeconds);
  return mix;
}

std::string Recipe::Encode() const {
  Samples samples = Render();
  std::string bytes = EncodeVorbis(samples);
  for (int coding = 1;; ++coding) {
    const Samples decoded = DecodeSound(bytes);
    // The larger of the two ratios to the limits; above 1 the sound is too loud by that factor.
    const double over =
        std::max(Loudness(decoded) / FromDecibels(decibels), Peak(decoded) / FromDecibels(kPeakDecibels));
    const bool isQuietAtTheEnds =
        !decoded.empty() && std::abs(decoded.front()) < kQuietEdge && std::abs(decoded.back()) < kQuietEdge;
    if (over <= 1 && isQuietAtTheEnds) return bytes;
    // Softening is the only remedy tried. If the level is already right, or this was the last
    // coding, the sound is given up.
    if (over <= 1 || coding == kMostCodings) {
      // Copied because this method is const; `spoilt` holds the place without a message.
      Mistake mistake = spoilt;
      mistake.message =
          isQuietAtTheEnds ? "this sound stays too loud when coded" : "this sound clicks at an end when coded";
      throw mistake;
    }
    // Aims slightly below the limit: when `over` is 1.05 the gain is 0.989 / 1.05, about 0.94. It
    // is applied to the samples before coding and not to the decoded ones, so coding losses do not
    // pile up.
    const auto gain = static_cast<float>(FromDecibels(-kAllowanceDecibels) / over);
    for (float& sample : samples) sample *= gain;
    bytes = EncodeVorbis(samples);
  }
}

}  // namespace lumo::baker
