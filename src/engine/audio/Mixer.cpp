/*
 * Adds up the voices' samples from channels that persist between calls. Follow sets the target
 * levels; Mix moves towards them sample by sample, then limits the sum. A voice no longer listed
 * gets target 0, and a later Follow removes its channel once it is silent.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundFormat.h"

namespace lumo {
namespace {

constexpr float kGlidePerSample = 1 / (0.01F * kSampleRate);
constexpr float kRecoveryPerSample = 1 / (0.5F * kSampleRate);
constexpr float kCeiling = 0.95F;
constexpr float kPerStep = 1 / 32767.0F;  // of a sixteen-bit sample

// The last step is the exact remainder, so a fade lands on 0, which Follow tests for.
void Glide(float& level, float target) { level += std::clamp(target - level, -kGlidePerSample, kGlidePerSample); }

}  // namespace

void Mixer::Follow(std::span<const Voice> voices) {
  std::erase_if(channels, [](const Channel& each) { return !each.listed && each.left == 0 && each.right == 0; });
  for (Channel& channel : channels) {
    channel.listed = false;
    channel.voice.left = channel.voice.right = 0;
  }
  for (const Voice& voice : voices) {
    const auto known = std::ranges::find(channels, voice.id, [](const Channel& each) { return each.voice.id; });
    if (known == channels.end()) {
      channels.push_back({voice, voice.left, voice.right});
      continue;
    }
    // The channel's own place is kept over the caller's, so a known voice never jumps.
    const size_t position = known->voice.position;
    known->voice = voice;
    known->voice.position = position;
    known->listed = true;
  }
}

void Mixer::Mix(std::span<float> out) {
  std::ranges::fill(out, 0.0F);
  for (Channel& channel : channels) {
    Voice& voice = channel.voice;
    const std::vector<std::int16_t>& samples = *voice.samples;
    for (size_t i = 0; i + 1 < out.size(); i += 2) {
      // Gliding comes before the end check, so a voice past its samples still reaches 0 and can be
      // removed.
      Glide(channel.left, voice.left);
      Glide(channel.right, voice.right);
      if (voice.loop && voice.position >= samples.size()) voice.position = 0;
      if (voice.position >= samples.size()) continue;
      const float sample = samples[voice.position] * kPerStep;
      out[i] += sample * channel.left;
      out[i + 1] += sample * channel.right;
      ++voice.position;
    }
  }
  Limit(out);
}

void Mixer::Limit(std::span<float> out) {
  for (size_t i = 0; i + 1 < out.size(); i += 2) {
    const float peak = std::max({std::abs(out[i]), std::abs(out[i + 1]), kCeiling});
    // The gain drops at once but recovers slowly: a peak of 1.9 gives 0.95 / 1.9 = 0.5.
    limiterGain = std::min(limiterGain + kRecoveryPerSample, kCeiling / peak);
    out[i] *= limiterGain;
    out[i + 1] *= limiterGain;
  }
}

}  // namespace lumo
