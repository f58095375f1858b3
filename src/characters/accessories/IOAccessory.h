#pragma once

#include "core/entities/IOSimple.h"

namespace lumo::characters {

namespace ID = core::ID;

/// A trinket for one of a character's accessory handlers. It is not saved while it is worn.
class IOAccessory : public core::IOSimple {
  LUMO_COMPONENT(IOAccessory, IOSimple)

 public:
  void Init() override = 0;

 protected:
  void InitAccessory(int kind, int handlerKind);
};

/// A bracelet. No hand takes it, or it would never reach the wrist.
class IOWristAccessory : public IOAccessory {
  LUMO_COMPONENT(IOWristAccessory, IOAccessory)

 public:
  void Init() override;
};

class IOHairAccessory : public IOAccessory {
  LUMO_COMPONENT(IOHairAccessory, IOAccessory)

 public:
  void Init() override { InitAccessory(ID::HAIR_ACCESSORY, ID::HAIR_ACCESSORY_HANDLER); }
};

/// A pair of earrings.
class IOEarringAccessory : public IOAccessory {
  LUMO_COMPONENT(IOEarringAccessory, IOAccessory, leftRing, rightRing, idleDistance)

 public:
  void Init() override;

  /// Slides the two rings to these points.
  void HangRings(Node& leftEar, Node& rightEar);

  /// Brings them back, side by side.
  void ResetRings();

  Ref<Node> leftRing, rightRing;

 private:
  float idleDistance = 0.15F;  // of each ring from the middle

  RoutineHandle ringMoveRoutine;
};

}  // namespace lumo::characters
