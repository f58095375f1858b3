#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"
#include "objects/library/doors/DoorParts.h"

namespace lumo::library {

/// A box whose surprise is there only while it is open. It never follows a finger.
class IOMysteryBox : public core::IOSimpleTap {
  LUMO_COMPONENT(IOMysteryBox, core::IOSimpleTap, Slots, openDoorTouchCollider, closeDuration, openDuration)

 public:
  void Init() override;
  bool OnObstructInteractee(IObject& interactee) override { return DropInFront(*this, interactee); }
  void IUpdate() override;

  std::vector<Ref<Node>> Slots;
  Ref<Collider> openDoorTouchCollider;
  Ref<Collider> closeDoorTouchCollider;
  float closeDuration = 0;  // seconds
  float openDuration = 0;

 private:
  DoorSwing swing;
};

}  // namespace lumo::library
