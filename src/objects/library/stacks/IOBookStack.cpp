/*
 * Init shuts the book and each tap toggles it through Changestate. Whether closedstate is active
 * is the only record of its state, and OnHandleInteractee reads that to decide if another book may
 * be laid on it.
 */
#include "objects/library/stacks/IOBookStack.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(IOBookStack);

void IOBookStack::Init() {
  IOStack::Init();
  Show(false);
}

bool IOBookStack::OnHandleInteractee(IObject& interactee) {
  return closedstate->IsActiveSelf() && IOStack::OnHandleInteractee(interactee);
}

bool IOBookStack::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  Changestate();
  return false;
}

void IOBookStack::Changestate() {
  if (childObj) return;
  const bool open = closedstate->IsActiveSelf();
  Show(open);
  // The colliders follow the look that now shows, or touches and drops would still go by the old
  // shape.
  ChangeColliderSize(*(open ? openstate : closedstate)->Get<Collider>());
}

void IOBookStack::ChangeColliderSize(const Collider& model) {
  MainCollider().CopyFrom(model);
  TouchCollider().CopyFrom(model);
  InteracteeCollider().CopyFrom(model);
}

void IOBookStack::Show(bool open) const {
  openstate->SetActive(open);
  closedstate->SetActive(!open);
}

}  // namespace lumo::library
