/*
 * Cuts a food while the knife is carried over it. Each hover event tries to start a cut, and a
 * routine then swaps the still picture for the moving one, waits for its animation and tells the
 * food to change.
 */
#include "objects/food_garden/kitchen/IOKnife.h"

#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "objects/library/food/IOEatableAdvanced.h"

namespace lumo::kitchen {

using namespace core;
using library::IOEatableAdvanced;

LUMO_DEFINE(IOKnife);

void IOKnife::Init() {
  IOSimple::Init();
  id = ID::KNIFE;
  onReleaseFilter.AddInteractors({ID::EATABLE});
  cutSound = SoundManager::GetAudioKey(cutSound, "chop");
  if (knife) knife->SetActive(true);
  if (knifeAnim) knifeAnim->SetActive(false);
}

bool IOKnife::OnHoverEnter(IEntity& interactor) {
  TryCut(interactor);
  // An eatable counts as a hover target even if the base turns it down.
  return IOSimple::OnHoverEnter(interactor) || interactor.id == ID::EATABLE;
}

bool IOKnife::OnHover(IEntity& interactor) {
  TryCut(interactor);
  return IOSimple::OnHover(interactor);
}

// Called on entering and on every later hover, so a food that becomes cutable with the knife
// already above it is cut as well.
void IOKnife::TryCut(IEntity& interactor) {
  if (playingAnim) return;
  const Ref<IOEatableAdvanced> food = interactor.As<IOEatableAdvanced>();
  if (!food || !food->cutable) return;
  Restart(cutting, TryPlayAnimation(food));
}

Routine IOKnife::TryPlayAnimation(Ref<IOEatableAdvanced> food) {
  playingAnim = true;
  // Cleared at the start, not at the end, so this food is not offered for another cut while the
  // animation plays.
  food->cutable = false;
  if (knife) knife->SetActive(false);
  float seconds = 0;
  if (knifeAnim) {
    knifeAnim->SetActive(true);
    if (const Ref<Animator> anim = knifeAnim->Get<Animator>()) {
      if (const std::vector<std::string> names = anim->StateNames(); !names.empty()) {
        anim->Replay(names.front());
        // The animation sets the length of the cut; without an animator or a state it stays 0.
        seconds = anim->Length(names.front());
      }
    }
  }
  PlaySound(cutSound);
  co_await Seconds(seconds);
  if (knifeAnim) knifeAnim->SetActive(false);
  if (knife) knife->SetActive(true);
  // The food may have been eaten, thrown away or changed meanwhile; then there is nothing left to cut.
  if (food && !food->IsChanging()) food->ProcessCutting();
  playingAnim = false;
}

}  // namespace lumo::kitchen
