/*
 * Plays a score through FluidSynth and returns mono samples. The notes become a sorted list of key
 * presses and releases; the player renders up to the moment of each one and then sends it. The
 * number of samples rendered so far serves as the clock. After the last event the sound rings on
 * for a while, is faded if the score asks for it, and loses its inaudible end.
 */
#include "baker/sound/Soundfont.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <tuple>

#include "engine/audio/SoundFormat.h"

namespace lumo::baker {
namespace {

constexpr const char* kSoundfont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
// General MIDI keeps channel 10 for drums, which is 9 when counted from 0.
constexpr int kDrumChannel = 9;
constexpr int kReverbController = 91, kReverbAmount = 48;
constexpr double kRingSeconds = 2.5;

/// A synthesiser of its own for each score, so that nothing rings on from another and the result is repeatable.
class Player {
 public:
  explicit Player(int instrument) : channel(instrument == Score::kDrums ? kDrumChannel : 0) {
    // FluidSynth sets up its tables and its shared samples without enough locking of its own.
    static std::mutex loading;
    // Held to the end of the constructor, so loading the soundfont is covered too. Rendering takes
    // no lock.
    const std::scoped_lock lock(loading);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    settings.reset(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    // Loads samples when a program is selected and not the whole soundfont at once. It has to be
    // set before the font is loaded.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.4);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    synth.reset(new_fluid_synth(settings.get()));
    const int font = fluid_synth_sfload(synth.get(), kSoundfont, 0);
    if (font == FLUID_FAILED) throw std::runtime_error(std::string("cannot load the soundfont ") + kSoundfont);
    // The integer division picks the bank: drums (128) give bank 128 and program 0, while a flute
    // (73) gives bank 0 and program 73.
    fluid_synth_program_select(synth.get(), channel, font, instrument / Score::kDrums * Score::kDrums,
                               instrument % Score::kDrums);
    fluid_synth_cc(synth.get(), channel, kReverbController, kReverbAmount);
  }

  /// Velocity 0 lets the key go.
  void Press(int key, int velocity) { fluid_synth_noteon(synth.get(), channel, key, velocity); }

  // `seconds` counts from the start of `out`. If that moment is already reached, as between the
  // keys of a chord, nothing is rendered.
  void PlayUntil(double seconds, Samples& out) {
    const size_t start = out.size();
    if (SampleCount(seconds) <= start) return;
    out.resize(SampleCount(seconds));
    Samples right(out.size() - start);
    // The left channel goes straight into `out` and the right one into a buffer that is then
    // added. The sum is not halved, since `Recipe::Render` levels each part afterwards.
    fluid_synth_write_float(synth.get(), static_cast<int>(right.size()), &out[start], 0, 1, right.data(), 0, 1);
    MixInto(out, right, start);
  }

 private:
  int channel;
  // Declared before `synth` so that it is destroyed after it; the synthesiser uses its settings
  // for as long as it lives.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
};

// Leaves exactly `count` samples after `start`, cutting or adding silence. The curve falls gently
// at first: halfway through, the gain is still about 0.56.
void FadeAway(Samples& samples, size_t start, size_t count) {
  samples.resize(start + count);
  for (size_t i = 0; i < count; ++i) {
    const float progress = static_cast<float>(i) / static_cast<float>(count);
    samples[start + i] *= (1 - progress * progress) * (1 - progress * progress);
  }
}

}  // namespace

Samples Perform(const Score& score) {
  if (score.notes.empty()) return {};
  // Sorted so that a key is let go before it is pressed again at the same moment.
  std::vector<std::tuple<size_t, int, int>> presses;
  for (const Note& note : score.notes) {
    presses.emplace_back(SampleCount(note.start), note.velocity, note.key);
    // Lets the key go 2 milliseconds early, so that it is up before a following note on the same
    // key. Velocity 0 marks the release and sorts before any press on the same sample.
    presses.emplace_back(SampleCount(note.start + note.length - 0.002), 0, note.key);
  }
  std::ranges::sort(presses);

  Player player(score.instrument);
  Samples samples;
  double now = 0;
  for (const auto& [sample, velocity, key] : presses) {
    now = static_cast<double>(sample) / kSampleRate;
    player.PlayUntil(now, samples);
    player.Press(key, velocity);
  }
  player.PlayUntil(now + kRingSeconds, samples);
  // `Arranger::Notes` lists notes by their start, so the last in the list is the last to begin.
  if (score.decay > 0) FadeAway(samples, SampleCount(score.notes.back().start), SampleCount(score.decay));
  // Comes after the fade, so that the silence left by it is cut off as well.
  TrimTail(samples);
  return samples;
}

}  // namespace lumo::baker
