/*
 * Keeps a single ambience player across scenes and changes its track on request. Instance relies
 * on the template's OnCreate to register the new player before it is returned.
 */
#include "core/sound/BackGroundSoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Define.h"
#include "engine/scene/Scene.h"

namespace lumo::core {

LUMO_DEFINE(BackGroundSoundPlayer);
LUMO_DEFINE(BackgroundSound_);

BackGroundSoundPlayer& BackGroundSoundPlayer::Instance() {
  if (!InstanceOf<BackGroundSoundPlayer>()) Template<>("common/BackgroundSoundPlayer").Instantiate();
  return *InstanceOf<BackGroundSoundPlayer>();
}

void BackGroundSoundPlayer::OnCreate() {
  // A second player removes itself, leaving the first and its track alone.
  if (InstanceOf<BackGroundSoundPlayer>()) return Remove();
  InstanceOf<BackGroundSoundPlayer>() = this;
  KeepAcrossScenes(GetNode());
}

void BackGroundSoundPlayer::setClip(const Sound& clip, float volume) {
  AudioSource& source = *Get<AudioSource>();
  source.volume = volume;
  // The volume is already set here, so the same clip can change loudness without starting again.
  if (std::exchange(source.clip, clip) == clip) return;
  clip ? source.Play() : source.Stop();
}

}  // namespace lumo::core
