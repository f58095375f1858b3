/*
 * Limits the pacifier to new-borns and swaps its sprite as it goes in or out.
 */
#include "characters/wear/IOPacifier.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::characters {

LUMO_DEFINE(IOPacifier);

void IOPacifier::Init() {
  InitWorn(ID::BABY_PACIFIER, Holdable::Yes);
  // Has to follow InitWorn, which adds CHARACTER to the filter.
  onReleaseFilter.RemoveInteractors({ID::CHARACTER});
  onReleaseFilter.AddInteractors({ID::NEW_BORN_BABY_CHARACTER});
  Renderer().sprite = firstSprite;
}

void IOPacifier::OnPutOn(CharacterBehaviour& /*wearer*/) { Renderer().sprite = secSprite; }

void IOPacifier::OnTakenOff(CharacterBehaviour& /*wearer*/) { Renderer().sprite = firstSprite; }

}  // namespace lumo::characters
