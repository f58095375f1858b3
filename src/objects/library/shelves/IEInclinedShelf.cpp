/*
 * The x of a dropped object decides where it lands: beyond the limit it falls past the shelf
 * without becoming its child, on the flat part the base class places it, and further right it
 * rests on the slope.
 */
#include "objects/library/shelves/IEInclinedShelf.h"

#include "core/entities/IObject.h"
#include "engine/scene/Define.h"
#include "objects/library/shelves/Slope.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(IEInclinedShelf);
LUMO_DEFINE(IEGroundForAll);

bool IEInclinedShelf::OnHandleInteractee(IObject& interactee) {
  if (interactee.id == ID::CHARACTER || !IsHighEnough(interactee)) return false;
  const float x = interactee.Position().x;
  if (x < limit->Position().x) {
    interactee.DropTo(dropPosition->Position().y, GetZOrder(dropPosition->Position().y));
    return true;
  }
  interactee.SetParent(this);
  // The right edge decides here, so an object that only overhangs p1 is already placed by the
  // slope.
  if (interactee.Right() <= p1->Position().x) return IEGround::OnHandleInteractee(interactee);
  // With p1 at (0, 4), p2 at (4, 2) and x = 1 the slope is 3.5 high; a yDown of 0.5 puts the
  // bottom at 3.
  const float bottom = HeightOnSlope(*p1, *p2, x) - yDown;
  interactee.DropTo(bottom, GetZOrder(bottom));
  return true;
}

bool IEGroundForAll::OnHandleInteractee(IObject& interactee) {
  if (!IEGround::OnHandleInteractee(interactee)) return false;
  interactee.SetParent(this);
  return true;
}

}  // namespace lumo::library
