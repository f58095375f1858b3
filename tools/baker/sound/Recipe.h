#pragma once

#include <variant>
#include <vector>

#include "baker/Yaml.h"
#include "baker/sound/Samples.h"
#include "baker/sound/Score.h"
#include "baker/sound/Wave.h"

namespace lumo::baker {

/// How to make one effect, loop or piece of music; docs/sound.md describes how it is written.
class Recipe {
 public:
  /// Reports unknown keys, and throws at any other mistake.
  Recipe(const Yaml& written, Mistakes& mistakes);

  /// The finished sound, as loud as the others of its kind, faded in and out.
  Samples Render() const;

  /// The finished sound in Ogg Vorbis. Coding adds a little to the peaks, so it is coded again more softly while the
  /// decoded sound passes the levels of its kind. Throws where the recipe was written if its ends then click.
  std::string Encode() const;

 private:
  struct Layer {
    std::variant<Score, Wave> source;
    double start = 0;     // seconds
    double decibels = 0;  // against the other layers
  };

  void AddLayer(const Yaml& layer, const std::optional<Metre>& metre, Mistakes& mistakes);

  std::vector<Layer> layers;
  double loopSeconds = 0;
  double decibels = 0;
  Mistake spoilt;  // where it was written
};

}  // namespace lumo::baker
