#pragma once

#include "characters/wear/HairCover.h"
#include "characters/wear/WornItem.h"

namespace lumo::characters {

/// Something that appears on the head while a hat is worn.
struct CharacterExtraDecor {
  LUMO_RECORD(CharacterExtraDecor, localPosition, extraToSpawn)

  Vec3 localPosition{0};
  Template<> extraToSpawn;
};

/// A hat.
class HeadWear : public WornItem {
  LUMO_COMPONENT(HeadWear, WornItem, CharacterExtraDecors)

 public:
  void Init() override { InitWorn(ID::HEAD_WEAR, Holdable::No); }
  void OnPutOn(CharacterBehaviour& wearer) override;
  void OnTakenOff(CharacterBehaviour& wearer) override;

  std::vector<CharacterExtraDecor> CharacterExtraDecors;
};

/// A hat that plays "anim1" while it is worn and "anim0" otherwise.
class HeadGearAdvance : public HeadWear {
  LUMO_COMPONENT(HeadGearAdvance, HeadWear)

 public:
  void OnPutOn(CharacterBehaviour& wearer) override;
  void OnTakenOff(CharacterBehaviour& wearer) override;

  /// Being shown again starts the animator afresh.
  void OnRegistered() override;
};

/// A hat under which its wearer vanishes.
class HeadWearSpecial : public HeadWear {
  LUMO_COMPONENT(HeadWearSpecial, HeadWear)

 public:
  void Init() override { InitWorn(ID::HEAD_WEAR_SPECIAL, Holdable::No); }
  void OnPutOn(CharacterBehaviour& wearer) override;
  void OnTakenOff(CharacterBehaviour& wearer) override;
};

/// A hat that hides the fore hair.
class Helmet : public HeadWear {
  LUMO_COMPONENT(Helmet, HeadWear)

 public:
  void Init() override { InitWorn(ID::HELMET, Holdable::No); }
  void OnPutOn(CharacterBehaviour& wearer) override;
  void OnTakenOff(CharacterBehaviour& wearer) override;

 private:
  HairCover hairCover{HairCover::Hair::Fore};
};

}  // namespace lumo::characters
