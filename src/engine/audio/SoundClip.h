#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace lumo {

/// The samples of one sound, decoded only once something listens.
class SoundClip {
 public:
  using Samples = std::shared_ptr<const std::vector<float>>;

  /// The package entry must outlive the clip.
  explicit SoundClip(std::string_view entry);
  explicit SoundClip(std::vector<float> samples);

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
