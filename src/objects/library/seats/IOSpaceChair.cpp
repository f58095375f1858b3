/*
 * Adds a snug fit to the plain chair, and the saucer adds animation and sound to that. The base
 * handler runs first when something is seated, so a refused object is not shrunk and starts no
 * ride. On removal the base runs last, because it clears child.
 */
#include "objects/library/seats/IOSpaceChair.h"

#include "characters/CharacterBehaviour.h"
#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(IOSpaceChair);
LUMO_DEFINE(IOUFO);

bool IOSpaceChair::OnHandleInteractee(IObject& interactee) {
  if (!IOChair::OnHandleInteractee(interactee)) return false;
  child->SetLocalScaleLerped(Vec3(scaleLimit));
  ToggleLegs(false);
  return true;
}

bool IOSpaceChair::OnObstructInteractee(IObject& interactee) {
  return onObstructHandle && IOChair::OnObstructInteractee(interactee);
}

void IOSpaceChair::OnChildRemoved(IEntity& removed) {
  // Must come before the base call, which sets child to null and would leave ToggleLegs no sitter
  // whose legs it could bring back.
  if (child == &removed) ToggleLegs(true);
  IOChair::OnChildRemoved(removed);
}

void IOSpaceChair::ToggleLegs(bool shown) const {
  const Ref<characters::CharacterBehaviour> sitter = child.As<characters::CharacterBehaviour>();
  if (sitter && disableLegs) sitter->ToggleLegs(shown, shown);
}

void IOUFO::Init() {
  id = core::ID::UFO;
  anim = GetNode().GetInParents<Animator>();
}

bool IOUFO::OnHandleInteractee(IObject& interactee) {
  if (!IOSpaceChair::OnHandleInteractee(interactee)) return false;
  anim->Play("anim1");
  PlaySound(sound);
  return true;
}

void IOUFO::OnChildRemoved(IEntity& removed) {
  anim->Play("anim0");
  iSystem->Audio->Stop();
  IOSpaceChair::OnChildRemoved(removed);
}

}  // namespace lumo::library
