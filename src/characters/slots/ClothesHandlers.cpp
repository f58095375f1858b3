/*
 * Dresses the body by copying pictures from an item onto the character's renderers, then
 * deactivates the item, which stays a child of the character. Garment slots try a fallback when
 * the wanted garment cannot be worn. Body wear adds its own rules for what fits, what is recorded
 * and how the worn clothes are altered.
 */
#include "characters/slots/ClothesHandlers.h"

#include "characters/CharacterBehaviour.h"
#include "characters/wear/BodyWear.h"
#include "characters/wear/FootWear.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/assets/AssetLoader.h"

namespace lumo::characters {

Ref<Node> HiddenItemHandler::Anchor() const { return character->GetNode(); }

void HiddenItemHandler::PutOn(core::IOSimple& item) { item.GetNode().SetActive(false); }

void HiddenItemHandler::Replace(core::IOSimple& old) {
  // In edit mode the old item is destroyed. Otherwise it must be activated again, since PutOn hid
  // it, and is moved to the middle of the character before it is pushed off.
  if (character->isEditMode) return Discard(old);
  old.GetNode().SetActive(true);
  old.GetNode().SetPosition(Vec3(character->Bounds().Center(), character->Position().z));
  character->PushOff(old);
}

// Both feet are required, because PutOn writes to the two renderers without checking them.
bool FootWearHandler::Fits(const core::IOSimple& item) const { return RFoot && LFoot && item.As<FootWear>(); }

void FootWearHandler::PutOn(core::IOSimple& item) {
  const FootWear& shoes = *item.As<FootWear>();
  RFoot->sprite = shoes.RFoot->sprite;
  LFoot->sprite = shoes.LFoot->sprite;
  HiddenItemHandler::PutOn(item);
}

void FootWearHandler::TakeOff(core::IOSimple& /*item*/) { RFoot->sprite = LFoot->sprite = {}; }

void GarmentHandler::PutOn(core::IOSimple& item) {
  Show(*item.As<Garment>());
  HiddenItemHandler::PutOn(item);
}

bool GarmentHandler::Wear(const std::string& guid) {
  // The fallback is tried only if the first garment fails, and the error is reported only if both
  // do.
  if (WearableHandler::Wear(guid) || WearableHandler::Wear(FallbackGuid())) return true;
  ReportError("{} is missing in {}", ItemName(), character->Name());
  return false;
}

std::string GarmentHandler::FallbackGuid() const { return character->look.clothes.Guid(); }

Ref<BodyWear> BodyWearHandler::Clothes() const { return current.As<BodyWear>(); }

void BodyWearHandler::Alter(const std::vector<GarmentPart>& parts) {
  const Ref<BodyWear> clothes = Clothes();
  if (!clothes) return;
  for (const auto& [key, sprite] : parts) clothes->UpdateSprite(key, sprite);
  Show(*clothes);
}

// An empty object has no "guid", so FromJSON leaves the slot alone instead of emptying it.
Json BodyWearHandler::ToJSON() const { return Guid().empty() ? Json::Object() : GarmentHandler::ToJSON(); }

bool BodyWearHandler::Fits(const core::IOSimple& item) const {
  const Ref<BodyWear> clothes = item.As<BodyWear>();
  if (!clothes || clothes->id != ID::BODY_WEAR) return false;
  // Clothes must match the character's pregnancy state, except that the fallback also goes onto a
  // slot that is still empty.
  return clothes->isPregnantCloth == character->isPregnant || (!current && clothes->templateGuid == FallbackGuid());
}

std::string BodyWearHandler::Guid() const { return current ? Clothes()->PrefferedGuid() : GarmentHandler::Guid(); }

std::string BodyWearHandler::FallbackGuid() const { return shell::AssetLoader::GuidOfName("NoClothes"); }

bool BabyWearHandler::Fits(const core::IOSimple& item) const { return item.As<BabyWear>() || item.As<BabyBodyWear>(); }

bool NewBornBabyWearHandler::Fits(const core::IOSimple& item) const {
  return static_cast<bool>(item.As<NewBornBabyWear>());
}

}  // namespace lumo::characters
