/*
 * Stands a wall-mounted thing on the strip's top edge, nearer the viewer, unless its bottom is
 * already above that edge.
 */
#include "objects/library/walls/IEWallOnly.h"

#include "core/entities/IObject.h"
#include "engine/scene/Define.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(IEWallOnly);

bool IEWallOnly::OnHandleInteractee(IObject& interactee) {
  if (!interactee.isWallMount || interactee.Bottom() > Top()) return false;
  interactee.MoveTo(WithZ(interactee.PositionAfterSettingBottom(Top()), Position().z - depth));
  return true;
}

}  // namespace lumo::library
