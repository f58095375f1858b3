#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Type.h"

namespace lumo {

class SoundClip;

/// An effect or a piece of music, by its key. Cheap to copy; an empty one plays nothing.
class Sound {
 public:
  static constexpr FieldKind kFieldKind = FieldKind::Sound;

  Sound() = default;

  /// Playing a key that no package has is a reported error.
  explicit Sound(std::string_view key) : key(key) {}

  /// The sound with this key, or an empty one if there is none.
  static Sound Find(std::string_view key);

  /// A sound that is in no package, from mono samples at `kSampleRate`.
  static Sound FromSamples(std::string key, std::vector<float> samples);

  const std::string& Key() const { return key; }
  explicit operator bool() const { return !key.empty(); }
  bool operator==(const Sound&) const = default;

  /// In seconds.
  float Length() const;

 private:
  friend class Audio;

  /// Null for an empty or missing sound.
  std::shared_ptr<SoundClip> Clip() const;

  std::string key;
  std::shared_ptr<SoundClip> own;
};

}  // namespace lumo
