#pragma once

#include <string>
#include <utility>
#include <vector>

#include "characters/slots/AnchoredHandlers.h"
#include "characters/slots/ClothesHandlers.h"

namespace lumo::characters {

struct Outfit;

/// All the slots of one character.
class WearablesData_Base {
 public:
  WearablesData_Base() = default;
  WearablesData_Base(const WearablesData_Base&) = default;
  WearablesData_Base& operator=(const WearablesData_Base&) = default;
  virtual ~WearablesData_Base() = default;

  /// Binds the slots to the character, and has them put on what is selected.
  virtual void UpdateHandlers(CharacterBehaviour& character);

  virtual void Select(const Outfit& outfit) = 0;

  /// The slot to offer a dropped item to, or null.
  virtual WearableHandler* SlotFor(const core::IOSimple& item) = 0;

  /// Tells the slot that held the item, if any did.
  void OnRemoveExternally(const core::IEntity& item);

  Json ToJSON(const CharacterBehaviour& character);
  void FromJSON(const Json& node, const CharacterBehaviour& character);

 protected:
  /// Slots by their keys, in the record's order.
  using Slots = std::vector<std::pair<std::string, WearableHandler*>>;

  virtual Slots AllSlots() = 0;

 private:
  Slots SlotsOf(const CharacterBehaviour& character);
};

struct WearablesData : WearablesData_Base {
  LUMO_RECORD(WearablesData, headWearHandler, eyeWearHandler, bodyWearHandler, footWearHandler, neckWearHandler,
              salineBandHandler, maskWearHandler, rightHandPlaster, leftHandPlaster, mouthPlaster, bandAidWearHandlers,
              waistWearHandler)

  void UpdateHandlers(CharacterBehaviour& character) override;
  void Select(const Outfit& outfit) override;
  WearableHandler* SlotFor(const core::IOSimple& item) override;
  Slots AllSlots() override;

  /// Null for no place.
  PlasterHandler* PlasterSlot(PlasterPlace place);

  HeadWearHandler headWearHandler;
  EyeWearHandler eyeWearHandler;
  BodyWearHandler bodyWearHandler;
  FootWearHandler footWearHandler;
  NeckWearHandler neckWearHandler;
  SalineBandHandler salineBandHandler;
  MaskWearHandler maskWearHandler;
  PlasterHandler rightHandPlaster, leftHandPlaster, mouthPlaster;
  std::vector<BandAidWearHandler> bandAidWearHandlers;
  WaistWearHandler waistWearHandler;

 private:
  WearableHandler* BandAidSlot();
};

struct BabyWearablesData : WearablesData_Base {
  LUMO_RECORD(BabyWearablesData, babyWearHandler)

  void Select(const Outfit& outfit) override;
  WearableHandler* SlotFor(const core::IOSimple& /*item*/) override { return &babyWearHandler; }
  Slots AllSlots() override { return {{"babyWear", &babyWearHandler}}; }

  BabyWearHandler babyWearHandler;
};

struct NewBornBabyWearablesData : WearablesData_Base {
  LUMO_RECORD(NewBornBabyWearablesData, babyWearHandler, pacifierHandler)

  void Select(const Outfit& outfit) override;
  WearableHandler* SlotFor(const core::IOSimple& item) override;
  Slots AllSlots() override { return {{"babyWear", &babyWearHandler}, {"pacifier", &pacifierHandler}}; }

  NewBornBabyWearHandler babyWearHandler;
  PacifierHandler pacifierHandler;
};

}  // namespace lumo::characters
