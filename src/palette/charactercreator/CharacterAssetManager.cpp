/*
 * Turns the wardrobe's packs into the character creator's buttons, grouped by category, each
 * paired with a function that puts its item on a character. Init goes through the packs in display
 * order, category by category. For each asset a PicturesOf overload names the sprites to show,
 * MakeButton puts them into a new copy of the category's button, and Fit sizes the result. An
 * empty set of pictures makes MakeButton use the empty sign instead.
 */
#include "palette/charactercreator/CharacterAssetManager.h"

#include "characters/CharacterBehaviour.h"
#include "characters/wear/EyeWear.h"
#include "characters/wear/FootWear.h"
#include "characters/wear/HeadWear.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace lumo::palette {
namespace {

using namespace characters;  // NOLINT(google-build-using-namespace): every kind of asset is named here
using Pictures = std::vector<std::pair<std::string_view, Sprite>>;

// Lets a left piece without a sprite of its own show the right one. If both are missing the result
// is an empty sprite, which Fit passes over.
const Sprite& Either(const Sprite& left, const Sprite& right) { return left ? left : right; }

// An item without its main piece yields no pictures at all, even if other pieces are set, so
// MakeButton gives it the empty sign.
Pictures UnlessNothing(bool isSomething, Pictures pictures) { return isSomething ? std::move(pictures) : Pictures(); }

template <class Item>
Pictures PictureOfItem(std::string_view image, const Template<Item>& item) {
  return item ? Pictures{{image, item->template Get<SpriteRenderer>()->sprite}} : Pictures();
}

Pictures PicturesOf(const ShirtAsset& shirt) {
  // Not wrapped in UnlessNothing: this list is never empty, so a shirt gets its category's button
  // even when sprites are missing.
  return {{"Shirt", shirt.shirtGuid},
          {"RightUpperHand", shirt.rightUpperHandGuid},
          {"RightLowerHand", shirt.rightLowerHandGuid},
          {"RightShoulderBlade", shirt.rightShoulderBladeGuid},
          {"LeftUpperHand", Either(shirt.leftUpperHandGuid, shirt.rightUpperHandGuid)},
          {"LeftLowerHand", Either(shirt.leftLowerHandGuid, shirt.rightLowerHandGuid)},
          {"LeftShoulderBlade", Either(shirt.leftShoulderBladeGuid, shirt.rightShoulderBladeGuid)}};
}

Pictures PicturesOf(const PantAsset& pant) {
  return UnlessNothing(bool(pant.lowerBodyGuid),
                       {{"LowerBody", pant.lowerBodyGuid},
                        {"RightUpperLeg", pant.rightUpperLegGuid},
                        {"RightLowerLeg", pant.rightLowerLegGuid},
                        {"LeftUpperLeg", Either(pant.leftUpperLegGuid, pant.rightUpperLegGuid)},
                        {"LeftLowerLeg", Either(pant.leftLowerLegGuid, pant.rightLowerLegGuid)}});
}

Pictures PicturesOf(const FootWearAsset& shoes) {
  return UnlessNothing(bool(shoes.footWearGuid), {{"RightFoot", shoes.rightFootGuid},
                                                  {"LeftFoot", Either(shoes.leftFootGuid, shoes.rightFootGuid)}});
}

Pictures PicturesOf(const HairAsset& hair) {
  return UnlessNothing(bool(hair.foreHairGuid), {{"ForeHair", hair.foreHairGuid}, {"BackHair", hair.backHairGuid}});
}

Pictures PicturesOf(const BeardAsset& beard) {
  return UnlessNothing(bool(beard.beardGuid), {{"Beard", beard.beardGuid}});
}
Pictures PicturesOf(const MouthAsset& mouth) { return {{"Mouth", mouth.mouthGuid}}; }
Pictures PicturesOf(const NoseAsset& nose) { return {{"Nose", nose.noseGuid}}; }
Pictures PicturesOf(const EyeAsset& eyes) { return {{"EyeBall", eyes.eyeBallGuid}, {"EyeLid", eyes.eyeLidGuid}}; }
Pictures PicturesOf(const EyebrowsAsset& brows) { return {{"Eyebrows", brows.eyebrowGuid}}; }
Pictures PicturesOf(const EyeWearAsset& glasses) { return PictureOfItem("EyeWear", glasses.eyeWearGuid); }
Pictures PicturesOf(const HeadWearAsset& hat) { return PictureOfItem("HeadWear", hat.headWearGuid); }
Pictures PicturesOf(const SkinColorAsset& skin) { return {{"Swatch", skin.skinColorGuid}}; }

Pictures PicturesOf(const CapeAsset& cape) {
  return UnlessNothing(bool(cape.capeMeshGuid), {{"CapeMesh", cape.capeMeshGuid}});
}

Pictures PicturesOf(const DrapeAsset& drape) {
  return UnlessNothing(bool(drape.drapeMeshGuid), {{"DrapeMesh", drape.drapeMeshGuid}});
}

/// Scales and centres the figure so that its images fill a square round its parent's origin.
void Fit(Node& figure, float side) {
  // Bounds are measured in the figure's own space, so its present position and scale do not
  // influence them.
  const Mat4 toFigure = glm::inverse(figure.Matrix());
  std::optional<Rect> bounds;
  for (const Ref<Image>& image : figure.GetAllInChildren<Image>(Search::All)) {
    if (!image->sprite) continue;
    const Rect part = TransformRect(toFigure * image->GetNode().Matrix(), image->LocalBounds());
    bounds = bounds.value_or(part).Union(part);
  }
  if (!bounds) return;
  // The longer side decides: bounds 2 wide and 4 high with a side of 1 give a scale of 0.25. A
  // centre at (1, 2) then puts the figure at (-0.25, -0.5), which brings the middle of the
  // pictures onto the parent's origin.
  const float scale = side / std::max(bounds->Width(), bounds->Height());
  figure.SetLocalScale({scale, scale, 1});
  figure.SetLocalPosition(Vec3(-bounds->Center() * scale, figure.LocalPosition().z));
}

}  // namespace

LUMO_DEFINE(CharacterAssetManager);

WearableLists CharacterAssetManager::Init(Node& cache) const {
  using Pack = WearableAssetPack;
  WearableLists lists;
  // `assets` and `apply` are pointers to members: which list of a pack to read, and which method
  // of the character takes its items. A category without items gets no entry in `lists`.
  const auto add = [&](const std::string& category, auto assets, auto apply) {
    for (const Pack* pack : PacksInOrder()) {
      for (const auto& asset : pack->*assets) {
        Button& button = MakeButton(category, PicturesOf(*asset), cache);
        button.GetNode().SetName(asset->Identifier());
        // The closure keeps its own copies of the asset handle and of `apply`, because it is
        // called after this loop has ended.
        lists[category].push_back({button, [=](CharacterBehaviour& character) { (character.*apply)(*asset); }});
      }
    }
  };
  add("Shirt", &Pack::shirtAssets, &CharacterBehaviour::ApplyShirt);
  add("Pant", &Pack::pantAssets, &CharacterBehaviour::ApplyPant);
  add("Shoes", &Pack::shoesAssets, &CharacterBehaviour::ApplyShoes);
  add("Hair", &Pack::hairAssets, &CharacterBehaviour::ApplyHair);
  add("Beard", &Pack::beardAssets, &CharacterBehaviour::ApplyBeard);
  add("Mouth", &Pack::mouthAssets, &CharacterBehaviour::ApplyMouth);
  add("Nose", &Pack::noseAssets, &CharacterBehaviour::ApplyNose);
  add("Eyes", &Pack::eyeAssets, &CharacterBehaviour::ApplyEyes);
  add("Eyebrows", &Pack::eyebrowsAssets, &CharacterBehaviour::ApplyEyebrows);
  add("Eyewear", &Pack::eyeWearAssets, &CharacterBehaviour::ApplyEyeWear);
  add("HeadWear", &Pack::headWearAssets, &CharacterBehaviour::ApplyHeadWear);
  add("Cape", &Pack::capeAssets, &CharacterBehaviour::ApplyCape);
  add("Drape", &Pack::drapeAssets, &CharacterBehaviour::ApplyDrape);
  add("Skin", &Pack::skinColorAssets, &CharacterBehaviour::ApplySkinColor);
  return lists;
}

std::vector<const WearableAssetPack*> CharacterAssetManager::PacksInOrder() const {
  std::vector<const WearableAssetPack*> packs;
  for (const WearableAssetPack& pack : wearablePacks) packs.push_back(&pack);
  // Stable, so both groups keep their listed order: Jobs, Party, Heroes with Party as the new pack
  // become Party, Jobs, Heroes.
  std::ranges::stable_partition(packs, [this](const WearableAssetPack* pack) { return pack->productName == newPack; });
  // Added after the partition, so that the base assets stay last whatever their own productName
  // is.
  packs.push_back(&baseAssets);
  return packs;
}

Button& CharacterAssetManager::MakeButton(const std::string& category, const Pictures& pictures, Node& cache) const {
  if (pictures.empty()) return emptySign.Instantiate({.parent = cache});
  // at() throws if `buttons` lacks the category, so a category added in Init needs a button here
  // too, and its figure needs an image for every name that its PicturesOf uses.
  Button& button = buttons.at(category).Instantiate({.parent = cache});
  Node& figure = *button.GetNode().Find("Figure");
  for (const auto& [image, sprite] : pictures) figure.FindDeep(image)->Get<Image>()->sprite = sprite;
  // Has to follow the sprites, since Fit measures only images that have one.
  Fit(figure, pictureSize);
  return button;
}

}  // namespace lumo::palette
