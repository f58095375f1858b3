/*
 * Starts and stops a component's sounds through the Audio service, which reads Levels back
 * whenever it lists the voices.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/scene/Define.h"

namespace lumo {

LUMO_DEFINE(AudioSource);

void AudioSource::Play() {
  // Ends the old clip even if the source is inactive, but leaves its one-shots sounding.
  Service<Audio>().End(*this, false);
  if (IsActiveAndEnabled()) Service<Audio>().Begin(clip, 1, this, Audio::Role::Clip);
}

void AudioSource::PlayOneShot(const Sound& sound, float volumeScale) {
  if (IsActiveAndEnabled()) Service<Audio>().Begin(sound, volumeScale, this, Audio::Role::OneShot);
}

void AudioSource::Stop() { Service<Audio>().End(*this, true); }

bool AudioSource::IsPlaying() const { return Service<Audio>().IsSounding(*this); }

Vec2 AudioSource::Levels() const {
  const float level = mute ? 0 : Clamp01(volume);
  const Ref<Camera> listener = range > 0 ? Camera::Main() : nullptr;
  if (!listener) return Vec2(level);
  const Vec2 offset = Vec2(GetNode().Position() - listener->GetNode().Position()) / range;
  // For a source half the range to the right at level 1, distance leaves 0.5, so left gets 0.25
  // and right 0.5.
  return level * Clamp01(1 - glm::length(offset)) * Vec2(Clamp01(1 - offset.x), Clamp01(1 + offset.x));
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

}  // namespace lumo
