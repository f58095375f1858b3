/*
 * Serves a mouth in two separate steps, a timed chewing picture and the sound with disposal.
 */
#include "characters/parts/Eater.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "core/systems/TrashSystem.h"

namespace lumo::characters {
namespace {

constexpr float kChewTime = 1;  // seconds

}  // namespace

void Eater::InitEater() {
  eatingClip = core::SoundManager::GetAudioKey(eatingClip, "eating");
  if (eatingAnimation) eatingAnimation->SetActive(false);
}

void Eater::EatAnimation(Component& mouth) {
  if (!eatingAnimation) return;
  eatingAnimation->SetActive(true);
  // A new bite cancels the pending hide. Otherwise a bite 0.6 s into the chewing would lose its
  // picture after 0.4 s.
  chewing.Stop();
  chewing = mouth.CallLater(kChewTime, [chewer = eatingAnimation] { chewer->SetActive(false); });
}

void Eater::Swallow(const core::IEntity& mouth, core::IObject& thing) const {
  mouth.PlaySound(eatingClip);
  mouth.iSystem->Trash->Dump(thing);
}

}  // namespace lumo::characters
