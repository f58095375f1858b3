#pragma once

#include <optional>

#include "engine/scene/Template.h"
#include "engine/scene/Type.h"

namespace lumo::characters {

class BeardAsset;
class EyeAsset;
class EyebrowsAsset;
class EyeWear;
class FootWear;
class Garment;
class HairAsset;
class HeadWear;
class MouthAsset;
class NeckWear;
class NoseAsset;
class SkinColorAsset;

/// The items that a character wears to begin with. Each may be left out.
struct Outfit {
  LUMO_RECORD(Outfit, clothes, shoes, hat, glasses, neckWear)

  Template<Garment> clothes;
  Template<FootWear> shoes;
  Template<HeadWear> hat;
  Template<EyeWear> glasses;
  Template<NeckWear> neckWear;
};

/// A character as designed, chosen from the wardrobe. Saved records are laid over it.
struct Look : Outfit {
  LUMO_RECORD(Look, clothes, shoes, hat, glasses, neckWear, skin, hair, hairColor, eyes, eyebrows, nose, mouth, beard)

  Template<SkinColorAsset> skin;
  Template<HairAsset> hair;
  std::optional<Color> hairColor;
  Template<EyeAsset> eyes;
  Template<EyebrowsAsset> eyebrows;
  Template<NoseAsset> nose;
  Template<MouthAsset> mouth;
  Template<BeardAsset> beard;
};

}  // namespace lumo::characters
