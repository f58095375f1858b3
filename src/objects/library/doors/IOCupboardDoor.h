#pragma once

#include "core/entities/IOSimpleTap.h"

namespace lumo::library {

/// A cupboard with two looks, whose inside stays in view until its door has swung shut.
class IOCupboardDoor : public core::IOSimpleTap {
  LUMO_COMPONENT(IOCupboardDoor, core::IOSimpleTap, openDoorTouchCollider, openDoor, closeDoor, delay)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void UpdateState() override;

  Ref<Collider> openDoorTouchCollider;
  Ref<Collider> closeDoorTouchCollider;
  bool isDoorOpen = false;
  Ref<Node> openDoor;   // shown as soon as it opens
  Ref<Node> closeDoor;  // shown as soon as it closes
  float delay = 0;      // seconds that closing takes

 private:
  /// Shows the state, with its sound and its touch shape.
  void UpdateStateExt();

  RoutineHandle pendingState;
};

/// One of a cupboard's inner doors, two levels below it. It springs back, so every tap opens it anew.
class IOCupboardIndividualDoor : public core::IOSimpleTap {
  LUMO_COMPONENT(IOCupboardIndividualDoor, core::IOSimpleTap)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;
};

}  // namespace lumo::library
