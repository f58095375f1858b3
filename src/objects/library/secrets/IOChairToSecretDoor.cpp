/*
 * Ties a secret door to a seat: seating a character opens the door, and that sitter's leaving
 * shuts it.
 */
#include "objects/library/secrets/IOChairToSecretDoor.h"

#include "characters/CharacterBehaviour.h"
#include "engine/scene/Define.h"
#include "objects/library/secrets/IOSewerDoor.h"

namespace lumo::library {

LUMO_DEFINE(IOChairToSecretDoor);

bool IOChairToSecretDoor::OnHandleInteractee(IObject& interactee) {
  if (!interactee.As<characters::CharacterBehaviour>() || !IOChair::OnHandleInteractee(interactee)) return false;
  secretDoor->SetTap(true);
  return true;
}

void IOChairToSecretDoor::OnChildRemoved(IEntity& removed) {
  // Checked before the base call, which sets child to null and would make this test fail.
  if (child == &removed) secretDoor->SetTap(false);
  IOChair::OnChildRemoved(removed);
}

}  // namespace lumo::library
