#pragma once

// The slots that copy their item's pictures onto the body and keep the item itself hidden. It can only be replaced.

#include "characters/slots/WearableHandler.h"
#include "characters/wear/GarmentParts.h"

namespace lumo::characters {

class BodyWear;

/// Hides the item in the character, and brings it out again when another takes its place.
class HiddenItemHandler : public WearableHandler {
 protected:
  Ref<Node> Anchor() const override;
  void PutOn(core::IOSimple& item) override;
  void Replace(core::IOSimple& old) override;
};

struct FootWearHandler : HiddenItemHandler {
  LUMO_RECORD(FootWearHandler, RFoot, LFoot)

  bool Fits(const core::IOSimple& item) const override;
  void PutOn(core::IOSimple& item) override;
  void TakeOff(core::IOSimple& item) override;

  Ref<SpriteRenderer> RFoot, LFoot;
};

/// A slot for a Garment. It is never empty.
class GarmentHandler : public HiddenItemHandler, public GarmentRenderers {
 protected:
  void PutOn(core::IOSimple& item) override;
  bool Wear(const std::string& guid) override;

  /// What is worn when the selected garment cannot be had.
  virtual std::string FallbackGuid() const;

  /// For the report of a character that has nothing to wear at all.
  virtual std::string_view ItemName() const = 0;
};

struct BodyWearHandler : GarmentHandler {
  LUMO_RECORD(BodyWearHandler, LUMO_GARMENT_PARTS)

  Ref<BodyWear> Clothes() const;

  /// Changes parts of the worn clothes, which makes them the child's own design.
  void Alter(const std::vector<GarmentPart>& parts);

  Json ToJSON() const override;
  bool Fits(const core::IOSimple& item) const override;
  std::string Guid() const override;
  std::string FallbackGuid() const override;
  std::string_view ItemName() const override { return "BodyWear"; }
};

struct BabyWearHandler : GarmentHandler {
  LUMO_RECORD(BabyWearHandler, shirt, RULeg, LULeg)

  bool Fits(const core::IOSimple& item) const override;
  std::string_view ItemName() const override { return "BabyWear"; }
};

struct NewBornBabyWearHandler : GarmentHandler {
  LUMO_RECORD(NewBornBabyWearHandler, shirt)

  bool Fits(const core::IOSimple& item) const override;
  std::string_view ItemName() const override { return "NewBornBabyWear"; }
};

}  // namespace lumo::characters
