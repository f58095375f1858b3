#pragma once

#include "characters/slots/AnchoredHandlers.h"
#include "characters/wear/HairCover.h"
#include "characters/wear/WornItem.h"

namespace lumo::characters {

/// A bandage. It goes on the hand or the head that it was last held over, and shows there faintly beforehand.
class IOPlasterBandage : public WornItem {
  LUMO_COMPONENT(IOPlasterBandage, WornItem)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;
  void OnPutOn(CharacterBehaviour& wearer) override;
  void OnTakenOff(CharacterBehaviour& wearer) override;

  /// While it is worn its slot shows it.
  void HideOwnSprite() const;

  PlasterPlace place = PlasterPlace::None;

 private:
  void Preview(bool shown) const;

  Ref<CharacterBehaviour> character;  // the one that it hovers over
  RoutineHandle hoverRoutine;
  HairCover hairCover{HairCover::Hair::All};
};

/// A small plaster for any free spot of the body.
class BandAid : public WornItem {
  LUMO_COMPONENT(BandAid, WornItem)

 public:
  void Init() override { InitWorn(ID::BANDAID, Holdable::Yes); }
};

}  // namespace lumo::characters
