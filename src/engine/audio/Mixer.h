#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace lumo {

/// Mixes the sounds that play into stereo. It keeps its own place in each, and glides over every change of level, so
/// that neither an uneven frame nor a sound cut short is heard as a click.
class Mixer {
 public:
  struct Voice {
    uint64_t id = 0;
    std::shared_ptr<const std::vector<std::int16_t>> samples;  // at full scale 32767
    size_t position = 0;                                       // where to begin, if the voice is new
    bool loop = false;
    float left = 1, right = 1;
  };

  /// Starts the new voices, updates the known ones and fades out those that are no longer listed.
  void Follow(std::span<const Voice> voices);

  /// Fills `out` with interleaved samples, all within full scale.
  void Mix(std::span<float> out);

 private:
  struct Channel {
    Voice voice;
    float left = 0, right = 0;  // on their way to the voice's
    bool listed = true;
  };

  void Limit(std::span<float> out);

  std::vector<Channel> channels;
  float limiterGain = 1;
};

}  // namespace lumo
