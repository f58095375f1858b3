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
  fade.Stop();
  audioSource->volume = 0;
}

void IAudioSystem::PlaySound() {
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
  if (!isMain) PlaySound();
  SetRoomMusicVolume(1);
}

void IAudioSystem::PlayOneShot(std::string_view key) {
  const auto entry = std::ranges::find(library, key, &IAudioClip::key);
  if (entry != library.end() && GameTime() >= silentUntil) audioSource->PlayOneShot(entry->clip, entry->volume);
}

}  // namespace lumo::core
