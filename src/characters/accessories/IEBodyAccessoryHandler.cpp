#include "characters/accessories/IEBodyAccessoryHandler.h"

#include "characters/CharacterBehaviour.h"
#include "characters/accessories/IOAccessory.h"
#include "engine/scene/Define.h"

namespace lumo::characters {

LUMO_DEFINE(IEBodyAccessoryHandler);
LUMO_DEFINE(IEWristHandler);
LUMO_DEFINE(IEHairAccessoryHandler);
LUMO_DEFINE(IEEarringHandler);

bool IEBodyAccessoryHandler::OnHandleInteractee(core::IObject& interactee) {
  // A wooden dancer's wrist is drawn like anyone's, but belongs to no character to wear the thing.
  if (!interactee.As<IOAccessory>() || !character || character->inPalette) return false;
  interactee.SetParent(this, accessoryParent);
  interactee.SetLocalPosition(PlaceFor(interactee));
  interactee.SetLocalRotationLerped(kNoRotation);
  handledAccessories.emplace_back(interactee);
  return true;
}

void IEBodyAccessoryHandler::OnChildRemoved(IEntity& child) {
  std::erase(handledAccessories, &child);
  child.As<core::IObject>()->SetLocalRotationLerped(kNoRotation);
  if (character) character->Reveal(child);
}

void IEBodyAccessoryHandler::ClearAll() {
  for (const Ref<core::IObject>& accessory : std::vector(handledAccessories)) {
    if (!accessory) continue;
    accessory->SetParent(nullptr);
    accessory->DestroySceneObject();
  }
}

// It gives up the depth at which it was carried, or it would take touches through everything in the room.
Vec3 IEHairAccessoryHandler::PlaceFor(const core::IObject& accessory) const {
  return WithZ(accessory.LocalPosition(), 0);
}

bool IEEarringHandler::OnHandleInteractee(core::IObject& interactee) {
  const Ref<IOEarringAccessory> earrings = interactee.As<IOEarringAccessory>();
  if (!earrings || !IEBodyAccessoryHandler::OnHandleInteractee(interactee)) return false;
  earrings->HangRings(*leftRingParent, *RightRingParent);
  return true;
}

void IEEarringHandler::OnChildRemoved(IEntity& child) {
  child.As<IOEarringAccessory>()->ResetRings();
  IEBodyAccessoryHandler::OnChildRemoved(child);
}

}  // namespace lumo::characters
