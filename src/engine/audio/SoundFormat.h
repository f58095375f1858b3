#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A baked sound is one package entry: a mono Ogg Vorbis file at the mixer's own rate.

namespace lumo {

inline constexpr int kSampleRate = 32000;

/// The name of the package entry that holds the sound with this key.
inline std::string SoundEntry(std::string_view key) { return "sound:" + std::string(key); }

/// The number of samples in an entry, found without decoding them; 0 if it is damaged.
size_t CountSamples(std::string_view entry);

/// The samples of an entry; as many as can be read if it is damaged.
std::vector<float> DecodeSound(std::string_view entry);

/// The same, handed over a few thousand at a time, for a caller that keeps them in a form of its own.
void DecodeSound(std::string_view entry, const std::function<void(std::span<const float>)>& take);

}  // namespace lumo
