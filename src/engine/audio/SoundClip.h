#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace lumo {

/// The samples of one sound, decoded only once something listens.
class SoundClip {
 public:
  /// Sixteen bits, as a sound file has them, in half the memory of floats: music is long.
  using Sample = std::int16_t;
  using Samples = std::shared_ptr<const std::vector<Sample>>;
  static constexpr float kFullScale = 32767;

  /// The package entry must outlive the clip.
  explicit SoundClip(std::string_view entry);
  explicit SoundClip(const std::vector<float>& samples);

  size_t SampleCount() const { return count; }

  /// Effects stay decoded. Music is large, and stays only for as long as the result is held.
  Samples Decode();

 private:
  std::string_view entry;
  size_t count;
  Samples kept;
  Samples::weak_type lent;
};

}  // namespace lumo
