/*
 * Holds one object at a time, placed by its bounds: they stand on baseLine and are centred over
 * it.
 */
#include "objects/library/containers/IOBallStand.h"

#include "engine/scene/Define.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(IOBallStand);

bool IOBallStand::OnHandleInteractee(IObject& interactee) {
  if (child) return false;
  // Straightened before Height and Bounds are read, which would otherwise measure the tilted
  // object.
  interactee.GetNode().SetLocalRotation(kNoRotation);
  const Vec3 middle = GetNode().ToWorld(baseLine) + Vec3(0, interactee.Height() / 2, 0);
  // Not every thing has its origin in its middle.
  const Vec2 toOrigin = Vec2(interactee.Position()) - interactee.Bounds().Center();
  Hold(interactee, GetNode().ToLocal(middle + Vec3(toOrigin, 0)));
  child = interactee;
  return true;
}

void IOBallStand::OnChildRemoved(IEntity& removed) {
  if (child == &removed) child = nullptr;
}

}  // namespace lumo::library
