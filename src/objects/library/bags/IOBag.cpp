/*
 * Turns a bag's state into colliders: those of its slot and of the objects inside are on only in
 * state 1.
 */
#include "objects/library/bags/IOBag.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(IOBag);

bool IOBag::OnTap(Vec2 worldPoint, int pointerId) {
  // A tap the base class refuses must not flip the sound.
  if (!IOSimpleTap::OnTap(worldPoint, pointerId)) return false;
  if (audio3D) audio3D->SetEnabled(!audio3D->IsEnabled());
  return true;
}

void IOBag::UpdateState() {
  IOSimpleTap::UpdateState();
  const bool isOpen = currentState == 1;
  bagSlot->MainCollider().SetEnabled(isOpen);
  for (const Ref<IObject>& content : bagSlot->GetNode().GetAllInChildren<IObject>(Search::All)) {
    content->ToggleAllColliders(isOpen);
  }
}

}  // namespace lumo::library
