#pragma once

#include "characters/Contacts.h"
#include "core/entities/IOSimple.h"
#include "objects/library/liquids/IORotatingFiller.h"
#include "objects/library/wrappers/IOWrapper.h"

namespace lumo {
class Animator;
}

namespace lumo::characters {
class BodyWear;
}

namespace lumo::clinic {

/// A tablet that a mouth swallows. A weird one changes one part of the eater for two minutes (its `keyValue` says
/// which); a normal one puts everything back but the nose.
class IOWeirdMedicine : public core::IOSimple, public characters::ITablet {
  LUMO_COMPONENT(IOWeirdMedicine, core::IOSimple, isNormalTablet, keyValue)

 public:
  void Init() override;
  bool TabletEffect(characters::CharacterBehaviour& eater, bool isNormalBehaviour) override;

  bool isNormalTablet = false;
  int keyValue = 0;  // 1 head, 2 see-through, 3 eyes, 4 hands, 5 legs, 6 nose, 7 mouth, 8 small hands, 9 short legs

 private:
  void WeirdTabletBehaviour(float x, float y, float t) const;
  void BackTONormal() const;

  Ref<characters::CharacterBehaviour> character;  // who ate it
  bool isNormal = true;
};

// The fruits are those of the pouring bottles, which tell one kind from another in the same way.
using library::FruitCategory;

/// A fruit of the magical plant: eaten, it works as the tablet it is.
class IOMagicalFruits : public IOWeirdMedicine {
  LUMO_COMPONENT(IOMagicalFruits, IOWeirdMedicine, fruitSelected)

 public:
  FruitCategory fruitSelected = FruitCategory::None;
};

/// Makes its eater vanish for ten seconds, unless a special hat keeps them seen.
class IOInvisibleTablet : public core::IOSimple, public characters::ITablet {
  LUMO_COMPONENT(IOInvisibleTablet, core::IOSimple)

 public:
  void Init() override;
  bool TabletEffect(characters::CharacterBehaviour& eater, bool isNormalBehaviour) override;
};

/// A little box that turns into a band-aid at a tap.
class BandAidBox : public core::IOSimple {
  LUMO_COMPONENT(BandAidBox, core::IOSimple, bandAid, poof)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  Routine ShowBandAid();

  Template<core::IObject> bandAid;
  Ref<Animator> poof;
  bool isOpening = false;
};

/// A changing booth: whoever steps in comes out a few steps away in its clothes.
class IOClothesChanger : public library::IOWrapper {
  LUMO_COMPONENT(IOClothesChanger, library::IOWrapper, clothes)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;

  Template<characters::BodyWear> clothes;
};

}  // namespace lumo::clinic
