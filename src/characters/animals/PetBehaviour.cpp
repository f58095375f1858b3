#include "characters/animals/PetBehaviour.h"

#include "engine/scene/Define.h"

namespace lumo::characters {

LUMO_DEFINE(PetBehaviour);

void PetBehaviour::Init() {
  id = ID::PET;
  onReleaseFilter.AddInteractors({ID::CHARACTER_HAND, ID::CHARACTER_PALETTE});
}

}  // namespace lumo::characters
