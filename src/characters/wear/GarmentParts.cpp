/*
 * Ties the name of each garment part to its picture and to the renderer that shows it. One table,
 * built from LUMO_GARMENT_PARTS, serves both the lookup by name and the dressing of a figure. The
 * PartsOf functions turn wardrobe pieces into lists under the same names, which Garment uses to
 * fill its gaps.
 */
#include "characters/wear/GarmentParts.h"

#include "characters/wardrobe/WearableAssets.h"
#include "engine/render/SpriteRenderer.h"

namespace lumo::characters {
namespace {

// Pointers to members, so that one row works for every garment and every figure.
struct PartField {
  std::string_view key;
  Sprite GarmentSprites::* sprite;
  Ref<SpriteRenderer> GarmentRenderers::* renderer;
};

#define LUMO_PART_FIELD(part) PartField{#part, &GarmentSprites::part, &GarmentRenderers::part},
// A part added to LUMO_GARMENT_PARTS gets its row here by itself. The pictures folded and hanged
// have none, as no renderer on a figure matches them.
constexpr PartField kFields[] = {LUMO_FOR_EACH(LUMO_PART_FIELD, LUMO_GARMENT_PARTS)};
#undef LUMO_PART_FIELD

// Works one way only in the lists below: a right part without a picture stays empty even if the
// left one has one.
Sprite Either(const Sprite& first, const Sprite& second) { return first ? first : second; }

}  // namespace

// Gloves, cape and drape are not in the list, so a top never fills them. A top without a folded
// picture lies as its shirt picture.
std::vector<GarmentPart> PartsOf(const ShirtAsset& top) {
  return {{"RUHand", top.rightUpperHandGuid},
          {"RLHand", top.rightLowerHandGuid},
          {"LUHand", Either(top.leftUpperHandGuid, top.rightUpperHandGuid)},
          {"LLHand", Either(top.leftLowerHandGuid, top.rightLowerHandGuid)},
          {"RSBlade", top.rightShoulderBladeGuid},
          {"LSBlade", Either(top.leftShoulderBladeGuid, top.rightShoulderBladeGuid)},
          {"shirt", top.shirtGuid},
          {"folded", Either(top.foldedGuid, top.shirtGuid)}};
}

// Gives no folded picture, so a garment with only a bottom lies as whatever its renderer already
// shows.
std::vector<GarmentPart> PartsOf(const PantAsset& bottom) {
  return {{"RULeg", bottom.rightUpperLegGuid},
          {"RLLeg", bottom.rightLowerLegGuid},
          {"LULeg", Either(bottom.leftUpperLegGuid, bottom.rightUpperLegGuid)},
          {"LLLeg", Either(bottom.leftLowerLegGuid, bottom.rightLowerLegGuid)},
          {"lowerBody", bottom.lowerBodyGuid}};
}

Sprite* GarmentSprites::Find(std::string_view key) {
  // Handled apart from the table, which lacks it. The name "hanged" gets no such case and gives
  // null.
  if (key == "folded") return &folded;
  const PartField* field = std::ranges::find(kFields, key, &PartField::key);
  return field == std::end(kFields) ? nullptr : &(this->*field->sprite);
}

void GarmentRenderers::Show(const GarmentSprites& garment) const {
  for (const PartField& field : kFields) {
    // An empty picture is assigned as well, which clears what the last garment left on that part.
    // Parts that the figure lacks are skipped.
    if (const Ref<SpriteRenderer>& renderer = this->*field.renderer) renderer->sprite = garment.*field.sprite;
  }
}

}  // namespace lumo::characters
