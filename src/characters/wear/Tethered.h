#pragma once

#include "characters/wear/MaskWear.h"

namespace lumo::characters {

/// The tube between an item and its holder: the item cannot leave a box, and goes home unless it is carried or worn.
class Tether {
 protected:
  void Tie(WornItem& item, core::IEntity& holder);
  Vec3 Restrict(Vec3 position) const;

  /// Sends the item home if it is offered to the floor or a wall, and answers whether it did.
  bool ReturnFrom(WornItem& item, const core::IEntity& interactor) const;

  /// Sends the item home once its wearer has left the box, or it lies loose.
  void Pull(WornItem& item) const;

  void Return(WornItem& item) const;

  Ref<Collider> restricCollid;

 private:
  Ref<core::IEntity> home;
  Vec3 initPos{0};
};

/// A mask on the tube of an oxygen unit.
class IOOxygenMask : public MaskWear, public Tether {
  LUMO_COMPONENT(IOOxygenMask, MaskWear, parentObj, restricCollid)

 public:
  void Init() override;
  void IUpdate() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override { return MaskWear::OnPositionUpdate(Restrict(newPosition)); }
  bool OnHandleInteractor(IEntity& interactor) override;
  bool IsTethered() const override { return true; }

  /// Back onto its hook, off whoever wears it.
  void GoHome() { Return(*this); }

 private:
  Ref<IEntity> parentObj;
};

/// The band on the tube of a drip. While it is worn, the bag on its stand (an IDripStand) empties.
class IOSlineBand : public WornItem, public Tether {
  LUMO_COMPONENT(IOSlineBand, WornItem, ioSalineStand, restricCollid)

 public:
  void Init() override;
  void IUpdate() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override { return WornItem::OnPositionUpdate(Restrict(newPosition)); }
  bool OnHandleInteractor(IEntity& interactor) override;
  void OnPutOn(CharacterBehaviour& wearer) override;
  void OnTakenOff(CharacterBehaviour& /*wearer*/) override { salining.Stop(); }
  bool IsTethered() const override { return true; }

  Ref<IEntity> ioSalineStand;

 private:
  RoutineHandle salining;
};

}  // namespace lumo::characters
