#include "core/entities/IEMugHolder.h"

#include "core/entities/IObject.h"
#include "core/entities/RestPoint.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::core {

LUMO_DEFINE(IEMugHolder);

bool IEMugHolder::OnHandleInteractee(IObject& interactee) {
  if (IsOccupied() || interactee.id != ID::GLASS) return false;
  Hold(interactee, holdPoint - RestPoint::OffsetOf(interactee));
  return true;
}

void IEMugHolder::EnableColliders(bool status) {
  MainCollider().SetEnabled(status);
  for (const Ref<IObject>& glass : HeldObjects()) glass->TouchCollider().SetEnabled(status);
}

}  // namespace lumo::core
