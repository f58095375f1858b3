/*
 * Draws a random character template from a list that the component holds, leaving the spawning to
 * the caller.
 */
#include "characters/CharacterData.h"

#include "characters/CharacterBehaviour.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::characters {

LUMO_DEFINE(CharacterData);

Template<CharacterBehaviour> CharacterData::GetRandomCharacter() const { return Random().Pick(characterList); }

}  // namespace lumo::characters
