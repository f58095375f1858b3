/*
 * Plays the menu music and its library of short sounds, and quiets both menu and room music while
 * a rewarded advertisement shows. OnCreate finds or adds the source and subscribes to the
 * advertisement events, so OnStart can begin the fade. Completing and skipping an advertisement
 * both lead to the same restoring callback.
 */
#include "core/sound/IAudioSystem.h"

#include "core/sound/FadeAudioSource.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Define.h"
#include "engine/scene/Scene.h"
#include "platform/ads/AdManager.h"

namespace lumo::core {

namespace {

constexpr float kStartSilence = 2;  // seconds

void SetRoomMusicVolume(float volume) {
  for (const Ref<Node>& root : AllRoots()) {
    // A room's music is known by its root node, which has both an InteractiveSystem and a source.
    if (root->Get<InteractiveSystem>() && root->Get<AudioSource>()) root->Get<AudioSource>()->volume = volume;
  }
}

}  // namespace

LUMO_DEFINE(IAudioSystem);

void IAudioSystem::OnCreate() {
  audioSource = GetNode().GetOrAdd<AudioSource>();
  silentUntil = GameTime() + kStartSilence;
  platform::AdManager::RewardedAdShowEvent().Add(this, [this] { MuteSoundCallBack(); });
  platform::AdManager::RewardedAdCompletedEvent().Add(this, [this] { PlaySoundCallBack(); });
  platform::AdManager::RewardedAdSkippedEvent().Add(this, [this] { PlaySoundCallBack(); });
}

void IAudioSystem::OnStart() { fade = Start(FadeAudioSource::StartFade(audioSource, 1, 1)); }

void IAudioSystem::MuteSound() {
  // A fade left running would raise the volume again in its next step.
  fade.Stop();
  audioSource->volume = 0;
}

void IAudioSystem::PlaySound() {
  // A running fade is left to reach 1 by itself; setting the volume here would make it jump.
  if (!fade) audioSource->volume = 1;
}

void IAudioSystem::MuteSoundCallBack() {
  // The scene builder sets the volume in every frame.
  audioSource->mute = true;
  MuteSound();
  SetRoomMusicVolume(0);
}

void IAudioSystem::PlaySoundCallBack() {
  audioSource->mute = false;
  // The main system is only unmuted, as its volume is for the scene builder to set.
  if (!isMain) PlaySound();
  SetRoomMusicVolume(1);
}

std::optional<IAudioClip> IAudioSystem::GetIAudioClip(std::string_view key) const {
  const auto entry = std::ranges::find(library, key, &IAudioClip::key);
  return entry == library.end() ? std::nullopt : std::optional(*entry);
}

void IAudioSystem::PlayOneShot(std::string_view key) {
  const std::optional<IAudioClip> entry = GetIAudioClip(key);
  // An unknown key is ignored. The opening silence applies to library keys only, not to a clip
  // passed directly.
  if (entry && GameTime() >= silentUntil) PlayOneShot(entry->clip, entry->volume);
}

void IAudioSystem::PlayOneShot(const Sound& clip, float volume) { audioSource->PlayOneShot(clip, volume); }

}  // namespace lumo::core
