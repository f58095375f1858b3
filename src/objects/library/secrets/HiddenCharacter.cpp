/*
 * Starts a single puff routine on Init, and picks the creature's animation by who takes hold of
 * it.
 */
#include "objects/library/secrets/HiddenCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(HiddenCharacter);

void HiddenCharacter::Init() {
  IOSimple::Init();
  Start(Puff());
}

Routine HiddenCharacter::Puff() {
  co_await Seconds(1);
  // An enabled touch collider is the sign that the creature is uncovered, so the puff waits for
  // it, however long that takes.
  co_await WaitUntil([this] { return TouchCollider().IsEnabled(); });
  poof->Play();
}

bool HiddenCharacter::OnHandleInteractor(IEntity& interactor) {
  if (const Ref<Animator> anim = Get<Animator>()) {
    anim->Play(interactor.id == core::ID::CHARACTER_HAND ? "anim1" : "anim0");
  }
  return IOSimple::OnHandleInteractor(interactor);
}

}  // namespace lumo::library
