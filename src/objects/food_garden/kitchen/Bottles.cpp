/*
 * Three bottles react to what they are hovered over or handled by. Two of them answer to
 * CHARACTER_MOUTH: Init puts it in the release filter, entering it plays anim1 and leaving it
 * plays anim0, with a drinking sound in between. The third swaps two pictures instead, held while
 * hovering and standing once an interactor handles it.
 */
#include "objects/food_garden/kitchen/Bottles.h"

#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"

namespace lumo::kitchen {

using namespace core;

LUMO_DEFINE(IOSimpleBottle);
LUMO_DEFINE(IOWaterBottle);
LUMO_DEFINE(ColdDrink_Bottle);

void IOSimpleBottle::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({ID::CHARACTER_MOUTH});
  animator = Get<Animator>();
  drinkSound = SoundManager::GetAudioKey(drinkSound, "");
  // Worked out once here, so a targetRotation set after Init does not change the tilt.
  toRotation = RotationZ(targetRotation);
}

bool IOSimpleBottle::OnHoverEnter(IEntity& interactor) {
  // At a mouth the base handler is skipped and the answer is true, even without an animator.
  if (interactor.id != ID::CHARACTER_MOUTH) return IOSimple::OnHoverEnter(interactor);
  if (animator) animator->Play("anim1");
  return true;
}

bool IOSimpleBottle::OnHover(IEntity& interactor) {
  if (interactor.id == ID::CHARACTER_MOUTH) {
    // Starts from the present rotation at each call and covers a fraction of what is left, so the
    // tilt slows as it nears the target.
    GetNode().SetLocalRotation(Slerp(GetNode().Rotation(), toRotation, kFrameTime));
    PlaySound(drinkSound);
  }
  return IOSimple::OnHover(interactor);
}

void IOSimpleBottle::OnHoverExit(IEntity& interactor) {
  if (interactor.id == ID::CHARACTER_MOUTH) {
    SetLocalRotationLerped(kNoRotation);
    if (animator) animator->Play("anim0");
  }
  IOSimple::OnHoverExit(interactor);
}

void IOWaterBottle::Init() {
  IOSimple::Init();
  id = ID::WATERBOTTLE;
  onReleaseFilter.AddInteractors({ID::CHARACTER_MOUTH});
  drinkSound = SoundManager::GetAudioKey(drinkSound, "");
  animator = Get<Animator>();
}

bool IOWaterBottle::OnHoverEnter(IEntity& interactor) {
  if (interactor.id != ID::CHARACTER_MOUTH) return IOSimple::OnHoverEnter(interactor);
  if (animator) animator->Play("anim1");
  PlaySound(drinkSound);
  return true;
}

void IOWaterBottle::OnHoverExit(IEntity& interactor) {
  if (interactor.id == ID::CHARACTER_MOUTH && animator) animator->Play("anim0");
  // The base hears of every exit, the mouth's included, whether or not there is an animator.
  IOSimple::OnHoverExit(interactor);
}

void ColdDrink_Bottle::Init() {
  IOSimple::Init();
  holdsprite = Get<SpriteRenderer>();
  ShowHeld(true);
}

bool ColdDrink_Bottle::OnHoverEnter(IEntity& interactor) {
  ShowHeld(true);
  return IOSimple::OnHoverEnter(interactor);
}

bool ColdDrink_Bottle::OnHandleInteractor(IEntity& interactor) {
  ShowHeld(false);
  return IOSimple::OnHandleInteractor(interactor);
}

// Exactly one picture is enabled when both exist; a missing one is skipped.
void ColdDrink_Bottle::ShowHeld(bool held) const {
  if (holdsprite) holdsprite->SetEnabled(held);
  if (restsprite) restsprite->SetEnabled(!held);
}

}  // namespace lumo::kitchen
