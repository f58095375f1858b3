/*
 * Turns away four kinds of object by id, leaves the placing to IEGround, and takes what that
 * accepts as its child.
 */
#include "core/surfaces/IETableTop.h"

#include "core/entities/IObject.h"
#include "engine/scene/Define.h"

namespace lumo::core {

LUMO_DEFINE(IETableTop);

bool IETableTop::OnHandleInteractee(IObject& interactee) {
  for (const int refused : {ID::CHAIR, ID::CHARACTER, ID::HOSPITALBED, ID::WHEELCHAIR}) {
    if (interactee.id == refused) return false;
  }
  if (!IEGround::OnHandleInteractee(interactee)) return false;
  interactee.SetParent(this);
  return true;
}

}  // namespace lumo::core
