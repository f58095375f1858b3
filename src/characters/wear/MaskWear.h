#pragma once

#include "characters/wear/WornItem.h"

namespace lumo::characters {

/// A mask for the face.
class MaskWear : public WornItem {
  LUMO_COMPONENT(MaskWear, WornItem)

 public:
  void Init() override { InitWorn(ID::MASKWEAR, Holdable::No); }
};

/// A spa mask that turns back into the packet that it came from. Without a packet it is a plain mask.
class IOFaceSheet : public MaskWear {
  LUMO_COMPONENT(IOFaceSheet, MaskWear, packet)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  bool OnDump() override;
  bool OnBackButton() override;

 private:
  Routine StartOpening();
  IObject& TurnIntoPacket(Vec3 position);

  Template<IObject> packet;

  RoutineHandle folding;
};

}  // namespace lumo::characters
