/*
 * Sets what neckwear may be dropped on, and how a medal tilts and which sprite it shows. Selecting
 * a medal straightens it, and the next interactor decides its tilt.
 */
#include "characters/wear/NeckWear.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::characters {

LUMO_DEFINE(NeckWear);
LUMO_DEFINE(IOMedals);

void NeckWear::Init() {
  InitWorn(ID::NECKWEAR, Holdable::No);
  onReleaseFilter.AddInteractors({ID::XRAYBOARD});
}

void IOMedals::Init() {
  NeckWear::Init();
  // Must come before the sprite is set through this reference.
  if (!spriteRenderer) spriteRenderer = Renderer();
  spriteRenderer->sprite = placedSprite;
}

void IOMedals::OnSelected() {
  NeckWear::OnSelected();
  SetLocalRotationLerped(kNoRotation);
}

bool IOMedals::OnHandleInteractor(IEntity& interactor) {
  // Only CHARACTER gets it upright; other kinds tip it back.
  SetLocalRotationLerped(interactor.id == ID::CHARACTER ? kNoRotation : Euler({targetRotation, 0, 0}));
  return NeckWear::OnHandleInteractor(interactor);
}

void IOMedals::OnPutOn(CharacterBehaviour& /*wearer*/) { spriteRenderer->sprite = appliedSprite; }

void IOMedals::OnTakenOff(CharacterBehaviour& /*wearer*/) { spriteRenderer->sprite = placedSprite; }

}  // namespace lumo::characters
