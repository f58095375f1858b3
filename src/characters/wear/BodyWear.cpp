/*
 * Shows a person's clothes on a figure while they are carried, and keeps the pictures changed in
 * the character creator. OnSelected blanks the garment's own picture and dresses a figure in its
 * place; OnReleased undoes both. Each changed picture passes through UpdateSprite, which also
 * writes it to the saved record, and OnRestored plays that record back.
 */
#include "characters/wear/BodyWear.h"

#include "characters/wardrobe/WearableAssets.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::characters {

LUMO_DEFINE(Mannequin);
LUMO_DEFINE(BodyWear);
LUMO_DEFINE(BabyBodyWear);

void BodyWear::Init() { InitGarment(ID::BODY_WEAR, {ID::CHARACTER, ID::IECLOTHS_HOLDER, ID::HANGER}); }

void BodyWear::OnSelected() {
  Garment::OnSelected();
  // Without a figure the garment keeps the hanging picture that Garment::OnSelected has just set.
  const Template<>& figure = iSystem->gameplay.mannequin;
  if (!figure) return;
  renderer->sprite = {};
  if (!mannequin) mannequin = figure.Instantiate({.parent = GetNode(), .position = Position()}).Get<Mannequin>();
  mannequin->SetBodyWear(*this);
}

void BodyWear::OnReleased() {
  if (const Ref<Mannequin> figure = std::exchange(mannequin, nullptr)) figure->GetNode().Destroy();
  Garment::OnReleased();
}

void BodyWear::OnRestored() {
  if (customizedGuid.empty()) return;
  const Json pictures = customizedData.Clone();  // which showing them writes to
  SetCustomizableData(customizedGuid, pictures);
}

shell::CustomizableData BodyWear::GetCustomizableData() {
  // The GUID must be there before CustomizedData() runs, since a new record copies it as its
  // PrefferedGuid and would otherwise name the template.
  if (customizedGuid.empty()) customizedGuid = shell::CustomAssetManager::NewGuid("BodyWear");
  return {templateGuid, customizedGuid, CustomizedData()};
}

void BodyWear::SetCustomizableData(const std::string& guid, const Json& node) {
  customizedGuid = guid;
  for (const auto& [key, value] : node.Members()) {
    // The record's PrefferedGuid entry comes through here too, but it names no part, so
    // UpdateSprite ignores it.
    if (!value.AsString().empty()) UpdateSprite(key, Sprite::Find(value.AsString()));
  }
}

void BodyWear::UpdateSprite(std::string_view key, const Sprite& sprite) {
  Sprite* part = Find(key);
  if (!part) return;
  *part = sprite;
  CustomizedData().Set(key, GuidOrNone(sprite));
  // Of all the parts only the folded picture is drawn by the garment's own renderer; the others
  // wait for a figure.
  if (part == &folded) renderer->sprite = folded;
}

Json& BodyWear::CustomizedData() {
  if (customizedData.IsNull()) customizedData.Set("PrefferedGuid", PrefferedGuid());
  return customizedData;
}

void BabyBodyWear::Init() {
  // Runs first because it sets the id to BODY_WEAR, which the next line replaces. The receivers
  // that it adds stay, and babies join them.
  BodyWear::Init();
  id = ID::BABY_BODY_WEAR;
  onReleaseFilter.AddInteractors({ID::BABY_CHARACTER});
}

}  // namespace lumo::characters
