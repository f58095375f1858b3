/*
 * Gathers the slots of each kind of character under string keys, and sends binding, saving,
 * loading and removal through that one list. The base class does the looping, while the derived
 * types supply the list, choose which slots an outfit fills and pick the slot for an item by its
 * id. A slot missing from AllSlots would be neither bound, saved nor told of a removal.
 */
#include "characters/slots/WearablesData.h"

#include "characters/CharacterBehaviour.h"
#include "characters/wear/IOPlasterBandage.h"
#include "engine/system/Random.h"

namespace lumo::characters {

WearablesData_Base::Slots WearablesData_Base::SlotsOf(const CharacterBehaviour& character) {
  Slots slots = AllSlots();
  // For a character that wears no clothes the body slot is left out here, so it is not bound,
  // saved or loaded.
  if (!character.WearsClothes()) std::erase_if(slots, [](const auto& slot) { return slot.first == "bodyWear"; });
  return slots;
}

void WearablesData_Base::UpdateHandlers(CharacterBehaviour& character) {
  for (const auto& [key, slot] : SlotsOf(character)) slot->Init(character);
}

void WearablesData_Base::OnRemoveExternally(const core::IEntity& item) {
  // Each slot compares the item with its own `current`, so the ones that do not hold it ignore the
  // call.
  for (const auto& [key, slot] : AllSlots()) slot->OnRemoveExternally(item);
}

Json WearablesData_Base::ToJSON(const CharacterBehaviour& character) {
  Json record = Json::Object();
  for (const auto& [key, slot] : SlotsOf(character)) record.Set(key, slot->ToJSON());
  return record;
}

void WearablesData_Base::FromJSON(const Json& node, const CharacterBehaviour& character) {
  // A key absent from the record gives a node without "guid", which leaves that slot unchanged.
  for (const auto& [key, slot] : SlotsOf(character)) slot->FromJSON(node[key]);
}

WearablesData_Base::Slots WearablesData::AllSlots() {
  Slots slots = {{"headWear", &headWearHandler},      {"eyeWear", &eyeWearHandler},
                 {"footWear", &footWearHandler},      {"neckWear", &neckWearHandler},
                 {"salineBand", &salineBandHandler},  {"maskWear", &maskWearHandler},
                 {"rHandPlaster", &rightHandPlaster}, {"lHandPlaster", &leftHandPlaster},
                 {"mouthPlaster", &mouthPlaster},     {"waistWear", &waistWearHandler}};
  // Two band-aid slots get the keys bandAidWear0 and bandAidWear1. The pointers hold only until
  // the vector is resized, so the list is built anew on each call.
  for (std::size_t i = 0; i < bandAidWearHandlers.size(); ++i) {
    slots.emplace_back(fmt::format("bandAidWear{}", i), &bandAidWearHandlers[i]);
  }
  slots.emplace_back("bodyWear", &bodyWearHandler);
  return slots;
}

void WearablesData::UpdateHandlers(CharacterBehaviour& character) {
  for (const PlasterPlace place : {PlasterPlace::Mouth, PlasterPlace::LeftHand, PlasterPlace::RightHand}) {
    // Set before the slots are bound, since binding may put on a selected plaster, and PutOn
    // copies this place into it.
    PlasterSlot(place)->place = place;
  }
  WearablesData_Base::UpdateHandlers(character);
}

// Only these five slots follow the outfit; plasters, band-aids, the mask, the saline band and
// waist wear keep what they have.
void WearablesData::Select(const Outfit& outfit) {
  headWearHandler.Select(outfit.hat.Guid());
  eyeWearHandler.Select(outfit.glasses.Guid());
  footWearHandler.Select(outfit.shoes.Guid());
  neckWearHandler.Select(outfit.neckWear.Guid());
  bodyWearHandler.Select(outfit.clothes.Guid());
}

WearableHandler* WearablesData::SlotFor(const core::IOSimple& item) {
  switch (item.id) {
    case ID::HEAD_WEAR:
    case ID::HEAD_WEAR_SPECIAL:
    case ID::HELMET:
      return &headWearHandler;
    case ID::EYE_WEAR:
    case ID::LENS_EYEWEAR:
    case ID::ANIMATED_EYEWEAR:
      return &eyeWearHandler;
    case ID::MASKWEAR:
    case ID::OXYGENMASK:
      return &maskWearHandler;
    case ID::BODY_WEAR:
      return &bodyWearHandler;
    case ID::FOOT_WEAR:
      return &footWearHandler;
    case ID::NECKWEAR:
      return &neckWearHandler;
    case ID::SALINEBAND:
      return &salineBandHandler;
    case ID::FLOATINGTUBE:
      return &waistWearHandler;
    case ID::BANDAID:
      return BandAidSlot();
    default:
      const Ref<IOPlasterBandage> plaster = item.As<IOPlasterBandage>();
      // Plasters are recognised by type, not id, and go to the slot of the place they carry. With
      // PlasterPlace::None there is no slot and the result is null.
      return plaster ? PlasterSlot(plaster->place) : nullptr;
  }
}

WearableHandler* WearablesData::BandAidSlot() {
  if (bandAidWearHandlers.empty()) return nullptr;
  // The first free slot wins: if 0 and 2 of three are taken, 1 is returned. When all are full, a
  // random one is chosen, and Apply then replaces its band-aid.
  for (BandAidWearHandler& slot : bandAidWearHandlers) {
    if (!slot.current) return &slot;
  }
  return &bandAidWearHandlers[Random().Range(0, static_cast<int>(bandAidWearHandlers.size()))];
}

PlasterHandler* WearablesData::PlasterSlot(PlasterPlace place) {
  if (place == PlasterPlace::Mouth) return &mouthPlaster;
  if (place == PlasterPlace::LeftHand) return &leftHandPlaster;
  return place == PlasterPlace::RightHand ? &rightHandPlaster : nullptr;
}

void BabyWearablesData::Select(const Outfit& outfit) { babyWearHandler.Select(outfit.clothes.Guid()); }

void NewBornBabyWearablesData::Select(const Outfit& outfit) { babyWearHandler.Select(outfit.clothes.Guid()); }

WearableHandler* NewBornBabyWearablesData::SlotFor(const core::IOSimple& item) {
  if (item.id == ID::BABY_PACIFIER) return &pacifierHandler;
  // Every other item is offered to the garment slot, whose Fits turns away what is not a
  // NewBornBabyWear.
  return &babyWearHandler;
}

}  // namespace lumo::characters
