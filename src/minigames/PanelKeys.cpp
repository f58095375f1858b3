/*
 * Turns panel objects into fixed buttons and settles their click sounds: MakeKey overwrites the
 * caller's own sound field with the resolved key, so a later PlayIfAny on that field needs no
 * fallback.
 */
#include "minigames/PanelKeys.h"

#include "core/entities/IObject.h"
#include "core/sound/SoundManager.h"

namespace lumo::minigames {

namespace {

constexpr const char* kClick = "number click sound";

}  // namespace

void MakeButton(core::IObject& button) {
  button.onReleaseFilter.Reset();
  button.isStatic = true;
}

Sound KeyClick(const Sound& named) { return core::SoundManager::GetAudioKey(named, kClick); }

void MakeKey(core::IObject& key, Sound& tapSound) {
  MakeButton(key);
  tapSound = KeyClick(tapSound);
}

void PlayIfAny(const core::IObject& object, const Sound& sound) {
  if (sound) object.PlaySound(sound);
}

}  // namespace lumo::minigames
