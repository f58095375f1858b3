/*
 * Plays a room's effects through a fixed ring of sources, with a separate source for the loop.
 * Init must run first, since it creates the sources the other methods use and begins the opening
 * silence.
 */
#include "core/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Define.h"

namespace lumo::core {

LUMO_DEFINE(SoundManager);

void SoundManager::Init() {
  for (Ref<AudioSource>& player : players) player = GetNode().Add<AudioSource>();
  loopSource = GetNode().Add<AudioSource>();
  loopSource->loop = true;
  KeepSilentFor(kStartSilence);
}

Sound SoundManager::GetAudioKey(const Sound& authored, std::string_view defaultKey) {
  return authored ? authored : Sound(defaultKey);
}

Sound SoundManager::GetAudioClip(std::string_view id, std::string_view defaultID) {
  const Sound clip = Sound::Find(id);
  return clip ? clip : Sound::Find(defaultID);
}

void SoundManager::PlayOneShot(const Sound& sound, float volume) {
  if (!sound || IsSilent()) return;
  // The pointer moves before use, so the players are taken in the order 1, 2, 3, 4, 0, and the
  // sixth sound returns to player 1 even if another is free.
  audioSourcePointer = (audioSourcePointer + 1) % kPoolCapacity;
  AudioSource& player = *players[audioSourcePointer];
  player.Stop();
  player.volume = volume;
  player.PlayOneShot(sound);
}

void SoundManager::PlayInLoop(const Sound& sound, float volume) {
  // A loop asked for during the silence is not started later, and one already playing goes on.
  if (!sound || IsSilent()) return;
  loopSource->clip = sound;
  loopSource->volume = volume;
  loopSource->Play();
}

void SoundManager::StopInLoopSound() { loopSource->Stop(); }

void SoundManager::Stop() {
  for (const Ref<AudioSource>& player : players) player->Stop();
  StopInLoopSound();
}

bool SoundManager::IsPlaying() const {
  return loopSource->IsPlaying() ||
         std::ranges::any_of(players, [](const auto& player) { return player->IsPlaying(); });
}

// Silences overlap and are never shortened: if it lasts until 12.5, asking for 1 second at time 10
// changes nothing.
void SoundManager::KeepSilentFor(float seconds) { silentUntil = std::max(silentUntil, GameTime() + seconds); }

}  // namespace lumo::core
