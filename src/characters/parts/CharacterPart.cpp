/*
 * Binding stores the owner and shares its hub, so character must not be used before ReInitialize
 * has run.
 */
#include "characters/parts/CharacterPart.h"

#include "characters/CharacterBehaviour.h"
#include "engine/scene/Define.h"

namespace lumo::characters {

LUMO_DEFINE(CharacterPart);

void CharacterPart::ReInitialize(CharacterBehaviour& owner) {
  character = owner;
  SetISystem(owner.iSystem);
}

}  // namespace lumo::characters
