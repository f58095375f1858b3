/*
 * Sets the id of the two baby kinds and fills their release filters, first with a shared list of
 * interactors and then with a few of their own.
 */
#include "characters/variants/Babies.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::characters {
namespace {

// An id added here reaches both kinds, while SWIMMINGPOOL, for instance, is added for newborns
// alone.
void AddPlacesForBabies(core::IFilter& filter) {
  filter.AddInteractors({ID::CHARACTER_PALETTE, ID::WALL, ID::GROUND, ID::CHAIR, ID::BED, ID::TRAMPOLINE, ID::SLIDE,
                         ID::BOUNDARIES, ID::CHARACTER_SCAN_MACHINE, ID::COUNTER_SURFACE, ID::CHARACTER_HAND, ID::GAP});
}

}  // namespace

LUMO_DEFINE(BabyCharacterBehaviour);
LUMO_DEFINE(NewBornBabyBehaviour);

void BabyCharacterBehaviour::InitKind() {
  id = ID::BABY_CHARACTER;
  AddPlacesForBabies(onReleaseFilter);
  onReleaseFilter.AddInteractors({ID::BODYWEIGHT, ID::TENNIS_COURT});
}

void NewBornBabyBehaviour::InitKind() {
  id = ID::NEW_BORN_BABY_CHARACTER;
  AddPlacesForBabies(onReleaseFilter);
  onReleaseFilter.AddInteractors({ID::SWIMMINGPOOL, ID::BATHPOOL});
}

}  // namespace lumo::characters
