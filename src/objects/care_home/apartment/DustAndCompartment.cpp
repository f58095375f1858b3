/*
 * Handles a duster whose colliders follow its folded or unfolded picture, and a hiding place that
 * opens and closes its own touch area around the thing it keeps. Picking up and letting go of the
 * duster both lead to Fold, where picture and colliders change together.
 */
#include "objects/care_home/apartment/DustAndCompartment.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "objects/library/doors/IOAnimatedDoor.h"

namespace lumo::apartment {

using namespace core;

LUMO_DEFINE(IODustCloth);
LUMO_DEFINE(IOHiddenCompartment);
LUMO_DEFINE(IODust);

// The duster

void IODustCloth::Init() {
  IOSpounge::Init();
  if (open) openCol = open->Get<Collider>();
  if (close) closeCol = close->Get<Collider>();
  // Must come after the two lookups, because Fold copies its shape from the colliders they find.
  CloseTowel();
}

void IODustCloth::OpenTowel() { Fold(true); }

void IODustCloth::CloseTowel() { Fold(false); }

void IODustCloth::Fold(bool unfolded) {
  if (open) open->SetActive(unfolded);
  if (close) close->SetActive(!unfolded);
  // Both of the cloth's own colliders take the shape of the visible pose. The pose's local
  // position is added because their offset is measured from the cloth: an offset of 0.2 on a node
  // at 0.5 becomes 0.7. A pose without a collider leaves the former shape in place.
  const Ref<Collider> shape = unfolded ? openCol : closeCol;
  if (!shape) return;
  for (Collider* box : {&MainCollider(), &TouchCollider()}) {
    box->SetSize(shape->Size());
    box->SetOffset(shape->Offset() + Vec2(shape->GetNode().LocalPosition()));
  }
}

Ref<IObject> IODustCloth::OnPointerDown(Vec2 worldPoint, int pointerId) {
  IOSpounge::OnPointerDown(worldPoint, pointerId);
  OpenTowel();
  return this;
}

Ref<IObject> IODustCloth::OnPointerUp(Vec2 worldPoint, int pointerId) {
  IObject::OnPointerUp(worldPoint, pointerId);
  CloseTowel();
  return this;
}

// The hiding place

bool IOHiddenCompartment::OnHandleInteractee(IObject& interactee) {
  // What it kept comes back to it whatever its door does; only the child's own drops wait for the door.
  const bool restoring = iSystem && iSystem->IsRestoring();
  // A compartment with no door set never refuses on this ground.
  if (!restoring && door && door->currentState == 1) return false;
  const bool taken = IOChair::OnHandleInteractee(interactee);
  // Done only once the thing is accepted; after a refusal the empty place must stay touchable.
  if (taken && touch_Collider) touch_Collider->SetActive(false);
  return taken;
}

void IOHiddenCompartment::OnChildRemoved(IEntity& removed) {
  IOChair::OnChildRemoved(removed);
  if (touch_Collider) touch_Collider->SetActive(true);
}

}  // namespace lumo::apartment
