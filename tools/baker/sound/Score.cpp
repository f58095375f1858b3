/*
 * Turns notes written as text into timed MIDI keys. In music, all layers share a metre that gives
 * the step, the bars and the chords; an effect has just its own steps and their length. The steps
 * of a layer are read once, bar lines checked, and then shared out among the instruments that take
 * turns. Unknown names and uneven bars throw at the place where they were written.
 */
#include "baker/sound/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>

#include "baker/Text.h"

namespace lumo::baker {
namespace {

using Numbers = std::map<std::string_view, int>;

// clang-format off
const Numbers kInstruments{
    {"piano", 0}, {"electric piano", 4}, {"harpsichord", 6}, {"celesta", 8}, {"glockenspiel", 9}, {"music box", 10},
    {"vibraphone", 11}, {"marimba", 12}, {"xylophone", 13}, {"tubular bells", 14}, {"accordion", 21},
    {"harmonica", 22}, {"guitar", 24}, {"steel guitar", 25}, {"jazz guitar", 26}, {"bass", 32}, {"finger bass", 33},
    {"cello", 42}, {"pizzicato", 45}, {"harp", 46}, {"timpani", 47}, {"strings", 49}, {"trumpet", 56}, {"tuba", 58},
    {"muted trumpet", 59}, {"oboe", 68}, {"bassoon", 70}, {"clarinet", 71}, {"flute", 73}, {"recorder", 74},
    {"pan flute", 75}, {"whistle", 78}, {"ocarina", 79}, {"pad", 89}, {"banjo", 105}, {"koto", 107}, {"kalimba", 108},
    {"agogo", 113}, {"steel drum", 114}, {"woodblock", 115}, {"drums", Score::kDrums}};

// On a drum kit the key picks the drum and not a pitch.
const Numbers kDrumKeys{
    {"kick", 36}, {"stick", 37}, {"snare", 38}, {"clap", 39}, {"hat", 42}, {"cymbal", 49}, {"tambourine", 54},
    {"cowbell", 56}, {"bongo", 60}, {"bongo-low", 61}, {"conga", 63}, {"cabasa", 69}, {"shaker", 70}, {"claves", 75},
    {"block", 76}, {"block-low", 77}, {"triangle", 81}};

// Black keys are known by their sharps only, so a name such as Bb is refused.
const Numbers kSemitones{
    {"C", 0}, {"C#", 1}, {"D", 2}, {"D#", 3}, {"E", 4}, {"F", 5}, {"F#", 6}, {"G", 7}, {"G#", 8}, {"A", 9}, {"A#", 10},
    {"B", 11}};
// clang-format on

constexpr int kOctave = 12;
constexpr int kFifth = 7;
constexpr double kDefaultStepSeconds = 0.12;
constexpr int kDownBeatVelocity = 88, kBeatVelocity = 80, kOffBeatVelocity = 70;

int Look(const Numbers& numbers, std::string_view what, std::string_view name, const Place& place) {
  const auto found = numbers.find(name);
  if (found == numbers.end()) throw Unknown(place, what, name, NamesOf(numbers));
  return found->second;
}

/// The steps of a layer's `notes`, without the bar lines, which are checked.
std::vector<std::string_view> ReadSteps(const Yaml& notes, const std::optional<Metre>& metre) {
  std::vector<std::string_view> steps;
  const auto checkBar = [&] {
    // Without a metre, bar lines are only decoration. With 8 steps to a bar, a line after 14 steps
    // is reported for bar 2, since 14 / 8 + 1 is 2.
    if (metre && steps.size() % metre->stepsPerBar != 0) {
      throw Mistake(notes.Where(), fmt::format("expected {} steps in bar {}", metre->stepsPerBar,
                                               steps.size() / metre->stepsPerBar + 1));
    }
  };
  for (std::string_view word : Split(notes.Text())) {
    if (word == "|") {
      checkBar();
    } else {
      steps.push_back(word);
    }
  }
  // `Arranger::At` takes a remainder by the number of steps, so there must be at least one.
  if (steps.empty()) throw notes.Expected("notes");
  // The last bar has to be full as well, even with no line after it.
  checkBar();
  return steps;
}

/// Turns the steps of one layer into timed notes.
class Arranger {
 public:
  // The metre's step overrides the layer's own. Octave 4 gives 12 * (4 + 1) = 60 as the lowest C,
  // which is middle C.
  Arranger(const Yaml& layer, const std::optional<Metre>& metre)
      : metre(metre),
        place(layer["notes"].Where()),
        steps(ReadSteps(layer["notes"], metre)),
        step(metre ? metre->step : layer["step"].NumberOr(kDefaultStepSeconds)),
        hold(layer["hold"].NumberOr(0)),
        lowestC(kOctave * (static_cast<int>(layer["octave"].NumberOr(4)) + 1)) {}

  // In music the written steps repeat until the piece is full: 16 steps in 8 bars of 8 are played
  // four times.
  size_t StepCount() const { return metre ? static_cast<size_t>(metre->bars * metre->stepsPerBar) : steps.size(); }

  // A dot is a rest and a dash lengthens the note before it, so `C4 - - .` sounds for three steps.
  // A dash at the start of a turn has no note to lengthen and stays silent. Names joined by a plus
  // start together. `hold` is a least length, so notes may overlap.
  std::vector<Note> Notes(size_t first, size_t end, int instrument) const {
    std::vector<Note> notes;
    for (size_t i = first; i < end; ++i) {
      if (At(i) == "." || At(i) == "-") continue;
      size_t next = i + 1;
      while (next < end && At(next) == "-") ++next;
      for (std::string_view name : Split(At(i), "+")) {
        for (int key : Keys(name, i, instrument)) {
          notes.push_back({Time(i), std::max(hold, Time(next) - Time(i)), key, Velocity(i)});
        }
      }
    }
    return notes;
  }

 private:
  std::string_view At(size_t i) const { return steps[i % steps.size()]; }

  // Odd steps are the off-beats and come late. With a step of 0.25 and a swing of 0.2, step 3
  // starts at 0.8 seconds and not at 0.75; the step before it grows by as much as step 3 shrinks.
  double Time(size_t i) const { return (static_cast<double>(i) + (metre && i % 2 ? metre->swing : 0)) * step; }

  // In music the first step of a bar is the loudest and the off-beats are the softest. Outside
  // music there is no beat, and all notes are equally loud.
  int Velocity(size_t i) const {
    if (!metre || i % metre->stepsPerBar == 0) return kDownBeatVelocity;
    return i % 2 ? kOffBeatVelocity : kBeatVelocity;
  }

  // Tries a drum, then a fixed note, then a degree of the bar's chord. The degrees have one
  // character and `KeyOfNote` asks for two, so they cannot be confused.
  std::vector<int> Keys(std::string_view name, size_t i, int instrument) const {
    if (instrument == Score::kDrums) return {Look(kDrumKeys, "drum", name, place)};
    if (const auto key = KeyOfNote(name)) return {*key};
    if (metre && !metre->chords.empty()) {
      // With 8 steps to a bar and 4 chords, step 37 lies in bar 4, counted from 0, and takes chord
      // 0 again.
      const Metre::Chord chord = metre->chords[i / metre->stepsPerBar % metre->chords.size()];
      const int third = chord.minor ? 3 : 4;
      // A whole chord is folded into one octave, so that it moves little from bar to bar.
      const auto folded = [&](int interval) { return lowestC + (chord.root + interval) % kOctave; };
      // For A minor in octave 4 this gives the keys 69, 60 and 64.
      if (name == "x") return {folded(0), folded(third), folded(kFifth)};
      const Numbers degrees{{"1", 0}, {"3", third}, {"5", kFifth}, {"8", kOctave}};
      // Single degrees are not folded but rise from the root: the fifth of G in octave 4 is 60 + 7
      // + 7 = 74.
      if (degrees.contains(name)) return {lowestC + chord.root + degrees.at(name)};
    }
    throw Mistake(place, fmt::format("expected a note such as C5 or F#4, found \"{}\"", name));
  }

  // A reference, so the metre must outlive the arranger.
  const std::optional<Metre>& metre;
  Place place;
  std::vector<std::string_view> steps;
  double step, hold;
  int lowestC;
};

}  // namespace

Metre Metre::Read(const Yaml& recipe) {
  const double tempo = recipe["tempo"].Number();
  Metre metre;
  metre.step = 60 / tempo / 2;
  // Two steps to a beat keep this number even, so odd steps are off-beats in every bar. `Time` and
  // `Velocity` rely on that.
  metre.stepsPerBar = 2 * static_cast<int>(recipe["beats"].NumberOr(4));
  // Has no usable default: missing bars count as 0 and are refused below.
  metre.bars = static_cast<int>(recipe["bars"].NumberOr(0));
  metre.swing = recipe["swing"].NumberOr(0);
  if (tempo <= 0 || metre.stepsPerBar <= 0 || metre.bars <= 0) {
    throw Mistake(recipe.Where(), "expected tempo, beats and bars above 0");
  }
  if (const Yaml chords = recipe["chords"]) {
    for (std::string_view name : Split(chords.Text())) {
      const bool minor = name.ends_with('m');
      // `minor` counts as one character here, so `F#m` is looked up as `F#` and a major name stays
      // whole.
      metre.chords.push_back({Look(kSemitones, "chord", name.substr(0, name.size() - minor), chords.Where()), minor});
    }
  }
  return metre;
}

std::optional<int> KeyOfNote(std::string_view name) {
  // The octave is a single digit from 0 to 8. `C4` gives 12 * 5 + 0 = 60, and `F#5` gives 12 * 6 +
  // 6 = 78.
  if (name.size() < 2 || name.back() < '0' || name.back() > '8') return std::nullopt;
  const auto semitone = kSemitones.find(name.substr(0, name.size() - 1));
  if (semitone == kSemitones.end()) return std::nullopt;
  return kOctave * (name.back() - '0' + 1) + semitone->second;
}

std::vector<Score> ReadScores(const Yaml& layer, const std::optional<Metre>& metre) {
  const Yaml named = layer["instrument"];
  if (!named) throw Mistake(layer.Where(), "expected an instrument for these notes");
  const std::vector<Yaml> players = named.IsList() ? named.Items() : std::vector{named};
  const Arranger arranger(layer, metre);
  // Multiplies before dividing, so the turns meet without gaps or overlaps: 64 steps among three
  // instruments start at 0, 21 and 42, and the last turn ends at 64.
  const auto turnStart = [&](size_t turn) { return arranger.StepCount() * turn / players.size(); };
  std::vector<Score> scores;
  for (size_t turn = 0; turn < players.size(); ++turn) {
    const int instrument = Look(kInstruments, "instrument", players[turn].Text(), named.Where());
    // Notes keep their times within the whole layer, so the scores line up when all are mixed from
    // the same start.
    scores.push_back(
        {instrument, arranger.Notes(turnStart(turn), turnStart(turn + 1), instrument), layer["decay"].NumberOr(0)});
  }
  return scores;
}

}  // namespace lumo::baker
