/*
 * Takes in one glass or ice cream at a time and gives the machine that owns it access to what is
 * held.
 */
#include "objects/library/pouring/Derived_IEMugHolder.h"

#include "core/entities/IObject.h"
#include "core/entities/RestPoint.h"
#include "engine/scene/Define.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(Derived_IEMugHolder);

bool Derived_IEMugHolder::OnHandleInteractee(IObject& interactee) {
  if (IsOccupied() || (interactee.id != ID::GLASS && interactee.id != ID::ICECREAM)) return false;
  // The offset is taken off: a holdPoint of (0, 3) and an offset of (0, 1) give (0, 2).
  Hold(interactee, holdPoint - RestPoint::OffsetOf(interactee));
  return true;
}

Ref<IObject> Derived_IEMugHolder::Held() const {
  const std::vector<Ref<IObject>> held = HeldObjects();
  return held.empty() ? nullptr : held.front();
}

}  // namespace lumo::library
