#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "characters/wardrobe/WearableAssets.h"
#include "core/systems/DataAssetWithPreBuild.h"

namespace lumo {
class Button;
}

namespace lumo::characters {
class CharacterBehaviour;
}

namespace lumo::palette {

enum class WearablePacks { None, Heroes, Jobs, Holiday, Party };
LUMO_ENUM(WearablePacks, None, Heroes, Jobs, Holiday, Party)

/// Pieces of the wardrobe, by category.
struct WearableAssetPack {
  LUMO_RECORD(WearableAssetPack, productName, shirtAssets, pantAssets, shoesAssets, hairAssets, beardAssets,
              mouthAssets, noseAssets, eyeAssets, eyebrowsAssets, eyeWearAssets, headWearAssets, capeAssets,
              drapeAssets, skinColorAssets)
  template <class Asset>
  using List = std::vector<Template<Asset>>;

  WearablePacks productName = WearablePacks::None;
  List<characters::ShirtAsset> shirtAssets;
  List<characters::PantAsset> pantAssets;
  List<characters::FootWearAsset> shoesAssets;
  List<characters::HairAsset> hairAssets;
  List<characters::BeardAsset> beardAssets;
  List<characters::MouthAsset> mouthAssets;
  List<characters::NoseAsset> noseAssets;
  List<characters::EyeAsset> eyeAssets;
  List<characters::EyebrowsAsset> eyebrowsAssets;
  List<characters::EyeWearAsset> eyeWearAssets;
  List<characters::HeadWearAsset> headWearAssets;
  List<characters::CapeAsset> capeAssets;
  List<characters::DrapeAsset> drapeAssets;
  List<characters::SkinColorAsset> skinColorAssets;
};

/// One thing on offer: its button, and what choosing it does.
struct Wearable {
  Ref<Button> uiButton;
  std::function<void(characters::CharacterBehaviour&)> apply;
};

/// By the name of the category's button.
using WearableLists = std::map<std::string, std::vector<Wearable>>;

/// Everything that the character creator offers, and how its buttons look.
class CharacterAssetManager : public core::DataAssetWithPreBuild {
  LUMO_COMPONENT(CharacterAssetManager, core::DataAssetWithPreBuild, buttons, emptySign, pictureSize, baseAssets,
                 newPack, wearablePacks, selectedCategory, unselectedCategory, selectedIconColor, unSelectedIconColor)

 public:
  /// Makes every item's button under `cache`. The new pack's items come first, then the other packs', then the rest.
  WearableLists Init(Node& cache) const;

  Sprite selectedCategory, unselectedCategory;
  Color selectedIconColor, unSelectedIconColor;

 private:
  /// Pictures by the name of the image that shows them; none at all for an item that takes a piece off.
  using Pictures = std::vector<std::pair<std::string_view, Sprite>>;

  std::vector<const WearableAssetPack*> PacksInOrder() const;
  Button& MakeButton(const std::string& category, const Pictures& pictures, Node& cache) const;

  std::map<std::string, Template<Button>> buttons;  // by category; each has a child "Figure" with the images
  Template<Button> emptySign;
  float pictureSize = 1;  // a figure is scaled to fill a square of this side
  WearableAssetPack baseAssets;
  WearablePacks newPack = WearablePacks::None;
  std::vector<WearableAssetPack> wearablePacks;
};

}  // namespace lumo::palette
