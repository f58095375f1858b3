#pragma once

#include "characters/wear/GarmentParts.h"
#include "core/entities/IOSimple.h"

namespace lumo::characters {

namespace ID = core::ID;

/// Clothes of any size: they lie folded, hang open while they are carried, and do not go into a hand.
class Garment : public core::IOSimple, public GarmentSprites {
  LUMO_COMPONENT(Garment, IOSimple, top, bottom, folded, hanged, LUMO_GARMENT_PARTS)

 public:
  void OnCreate() override;
  void Init() override = 0;
  void OnSelected() override;
  void OnReleased() override;

  Ref<SpriteRenderer> renderer;

 protected:
  void InitGarment(int kind, std::initializer_list<int> receivers);

 private:
  // Pieces of the wardrobe, for the parts that have no picture of their own.
  Template<ShirtAsset> top;
  Template<PantAsset> bottom;
};

class BabyWear : public Garment {
  LUMO_COMPONENT(BabyWear, Garment)

 public:
  void Init() override { InitGarment(ID::BABY_WEAR, {ID::BABY_CHARACTER}); }
};

class NewBornBabyWear : public Garment {
  LUMO_COMPONENT(NewBornBabyWear, Garment)

 public:
  void Init() override { InitGarment(ID::NEW_BORN_BABY_WEAR, {ID::BABY_CHARACTER, ID::NEW_BORN_BABY_CHARACTER}); }
};

/// A pot of face paint. Nobody wears it: it paints its next design on whoever it is dropped on, and falls.
class BodyColor : public Garment {
  LUMO_COMPONENT(BodyColor, Garment, designs, paintSound)

 public:
  void Init() override { InitGarment(ID::BODY_WEAR, {ID::CHARACTER}); }
  bool OnHandleInteractor(IEntity& interactor) override;

 private:
  std::vector<Sprite> designs;
  Sound paintSound;
  std::size_t timesUsed = 0;
};

}  // namespace lumo::characters
