#pragma once

#include <vector>

#include "objects/library/doors/IOAnimatedDoor.h"

namespace lumo::library {
class NewGift;
}  // namespace lumo::library

namespace lumo::apartment {

/// Where the parcels are left outside the front door.
class DeliveredParcel : public core::IObject {
  LUMO_COMPONENT(DeliveredParcel, IObject)

 public:
  void Init() override {}
  void OnChildRemoved(core::IEntity& child) override;

  Ref<IEntity> gift;  // the box waiting here
};

/// The front door. While it stays shut the bell rings after a while and a parcel is left on the spot outside; the next
/// one comes once the door has been opened and shut again and the spot is empty. Its taps also reach what lies beneath.
class IOParcel : public library::IOAnimatedDoor {
  LUMO_COMPONENT(IOParcel, IOAnimatedDoor, giftbox, giftpos, doorbell)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Routine RingDoorBell();
  Routine PlaceGiftBox();

  std::vector<Template<library::NewGift>> giftbox;
  Ref<DeliveredParcel> giftpos;
  Sound doorbell;
  Sound bellsound;
  Ref<core::IObject> instantiategift;
  int random = 0;
  int randomtime = 0;

 private:
  RoutineHandle cor;
  RoutineHandle cor1;
  bool delivered = false;  // since the door was last opened
};

}  // namespace lumo::apartment
