/*
 * While enabled, the shower listens to its standing surface, which reports who arrives and who
 * leaves. SetRunning then switches the water and its sound, and React changes the character's
 * animation. Init has to add the audio source before the first arrival, because SetRunning uses it
 * unchecked.
 */
#include "objects/library/sensors/IOCharacterShower.h"

#include "characters/CharacterBehaviour.h"
#include "core/surfaces/IECounterStandingSurface.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(IOCharacterShower);

void IOCharacterShower::Init() {
  audiosc = GetNode().Add<AudioSource>();
  audiosc->clip = showersound.Key;
  audiosc->loop = showersound.loop;
  audiosc->volume = showersound.volume;
}

void IOCharacterShower::OnEnable() {
  IObject::OnEnable();
  surface->OnCharacterAttached.Add(this, [this](IObject& bather) {
    SetRunning(true);
    React(bather, true);
  });
  surface->OnCharacterRemoved.Add(this, [this](IObject& bather) {
    React(bather, false);
    // Whoever else still stands under it keeps the water running.
    if (surface->HeldObjects().empty()) SetRunning(false);
  });
}

void IOCharacterShower::OnDisable() {
  IObject::OnDisable();
  if (!surface) return;
  surface->OnCharacterAttached.Remove(this);
  surface->OnCharacterRemoved.Remove(this);
}

void IOCharacterShower::SetRunning(bool running) const {
  particle->SetActive(running);
  // Stopping comes first in both cases, so a second bather restarts the sound.
  audiosc->Stop();
  if (running) audiosc->Play();
}

void IOCharacterShower::React(IObject& bather, bool underWater) const {
  const Ref<characters::CharacterBehaviour> character = bather.As<characters::CharacterBehaviour>();
  // An empty reaction also skips the return to "Idle", so such a shower leaves the character's
  // animation alone.
  if (reaction.empty() || !character || !character->animator) return;
  character->animator->Play(underWater ? reaction : "Idle");
}

}  // namespace lumo::library
