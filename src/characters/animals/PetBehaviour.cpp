#include "characters/animals/PetBehaviour.h"

#include "engine/scene/Define.h"

namespace lumo::characters {

LUMO_DEFINE(PetBehaviour);

void PetBehaviour::Init() {
  id = ID::PET;
  // Besides a hand, a pet stands where a thing would: on the floor, or on a table, shelf or counter, in front of it.
  onReleaseFilter.AddInteractors({ID::CHARACTER_HAND, ID::CHARACTER_PALETTE, ID::WALL, ID::GROUND, ID::BOUNDARIES,
                                  ID::GROUNDSURFACE, ID::COUNTER_SURFACE, ID::GAP});
}

}  // namespace lumo::characters
