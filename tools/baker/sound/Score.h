#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "baker/Yaml.h"

namespace lumo::baker {

struct Note {
  double start = 0, length = 0;  // seconds
  int key = 60;                  // MIDI
  int velocity = 90;
};

/// Notes for one instrument of the soundfont.
struct Score {
  static constexpr int kDrums = 128;

  int instrument = 0;  // a General MIDI program, or `kDrums`
  std::vector<Note> notes;
  double decay = 0;  // seconds after the last note starts by which all has faded; 0 lets it ring
};

/// The time and harmony that the layers of a piece of music share.
struct Metre {
  struct Chord {
    int root = 0;  // semitones above C
    bool minor = false;
  };

  double step = 0;  // seconds; half a beat
  int stepsPerBar = 8;
  int bars = 0;
  double swing = 0;           // the share of a step by which the off-beats are late
  std::vector<Chord> chords;  // one for each bar, repeating

  static Metre Read(const Yaml& recipe);
  double Seconds() const { return step * stepsPerBar * bars; }
};

/// The MIDI key of a name such as "C4" or "F#5".
std::optional<int> KeyOfNote(std::string_view name);

/// The scores of a layer with `notes`: one, or in music one for each of the instruments that take turns.
std::vector<Score> ReadScores(const Yaml& layer, const std::optional<Metre>& metre);

}  // namespace lumo::baker
