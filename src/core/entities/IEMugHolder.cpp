/*
 * Takes a glass when the holder is free, switches touch for holder and glass together, and starts
 * the filling.
 */
#include "core/entities/IEMugHolder.h"

#include "core/entities/IObject.h"
#include "core/entities/RestPoint.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "objects/library/liquids/IOGlass.h"

namespace lumo::core {

LUMO_DEFINE(IEMugHolder);

bool IEMugHolder::OnHandleInteractee(IObject& interactee) {
  if (IsOccupied() || interactee.id != ID::GLASS) return false;
  // Subtracting the glass's own rest offset brings its resting point, not its origin, to the hold
  // point.
  Hold(interactee, holdPoint - RestPoint::OffsetOf(interactee));
  return true;
}

void IEMugHolder::EnableColliders(bool status) {
  MainCollider().SetEnabled(status);
  // The held glass has its own touch collider, so switching only the holder's would leave the
  // glass open to touch.
  for (const Ref<IObject>& glass : HeldObjects()) glass->TouchCollider().SetEnabled(status);
}

void IEMugHolder::FillGlass(const Ref<Node>& juice) {
  // Without `juice` the search starts at the parent node, which must therefore exist, and goes
  // down.
  const Ref<library::ILiquidFiller> source = juice ? juice->GetInParents<library::ILiquidFiller>()
                                                   : GetNode().Parent()->GetInChildren<library::ILiquidFiller>();
  for (const Ref<library::IOGlass>& glass : GetNode().GetAllInChildren<library::IOGlass>()) {
    Start(glass->FillIt());
    glass->FillLiquid(source, 0);
  }
}

}  // namespace lumo::core
