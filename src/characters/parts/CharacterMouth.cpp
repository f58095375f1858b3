#include "characters/parts/CharacterMouth.h"

#include "characters/CharacterBehaviour.h"
#include "characters/Contacts.h"
#include "characters/wear/IOPacifier.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "objects/library/food/IOEatable.h"
#include "objects/library/food/IOEatableAdvanced.h"

namespace lumo::characters {
namespace {

constexpr float kShockTime = 1;  // seconds

}  // namespace

LUMO_DEFINE(CharacterMouth);
LUMO_DEFINE(BabyMouth);

void CharacterMouth::Init() {
  id = ID::CHARACTER_MOUTH;
  InitEater();
}

bool CharacterMouth::OnHandleInteractee(core::IObject& interactee) {
  if (character->currentBed) return false;
  // Food eaten comes back to its place after a while. Someone who stood beside that place ate it again as it came, and
  // then it stayed away for good, far below the room.
  if (const Ref<library::IOEatableAdvanced> food = interactee.As<library::IOEatableAdvanced>();
      food && food->IsChanging()) {
    return false;
  }
  const Ref<ITablet> tablet = interactee.As<ITablet>();
  if (interactee.As<ITeeth>()) {
    Start(TeethAnimation());
  } else if (tablet || interactee.As<library::IOEatable>()) {
    EatAnimation(*this);
  } else {
    return false;
  }
  Swallow(*this, interactee);
  if (tablet) isNormalBehaviour = tablet->TabletEffect(*character, isNormalBehaviour);
  return true;
}

Routine CharacterMouth::TeethAnimation() {
  const auto isSeated = [this] { return character->parent && character->parent->id == ID::CHAIR; };
  character->animator->Play(isSeated() ? "Sitting_Lady_shock" : "shock_pose");
  co_await Seconds(kShockTime);
  if (!character->currentBed) character->animator->Play(isSeated() ? "Sitting" : "Idle");
}

// The pacifier's slot puts it at the mouth, and saves it.
bool BabyMouth::OnHandleInteractee(core::IObject& interactee) {
  return interactee.As<IOPacifier>() && character->OnHandleInteractee(interactee);
}

}  // namespace lumo::characters
