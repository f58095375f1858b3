#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"

/// The parts of the body that clothes have a picture for. Right and left: shoulder blade, upper and lower arm, glove,
/// upper and lower leg.
#define LUMO_GARMENT_PARTS                                                                                       \
  RSBlade, RUHand, RLHand, RGlove, LSBlade, LUHand, LLHand, LGlove, shirt, lowerBody, cape, drape, RULeg, RLLeg, \
      LULeg, LLLeg

namespace lumo {
class SpriteRenderer;
}

namespace lumo::characters {

class PantAsset;
class ShirtAsset;

/// A part's name with a picture for it.
using GarmentPart = std::pair<std::string_view, Sprite>;

std::vector<GarmentPart> PartsOf(const ShirtAsset& top);
std::vector<GarmentPart> PartsOf(const PantAsset& bottom);

/// The pictures of one garment.
struct GarmentSprites {
  /// The picture of that name, "folded" included; null for any other name.
  Sprite* Find(std::string_view key);

  Sprite LUMO_GARMENT_PARTS;
  Sprite folded;  // lying
  Sprite hanged;  // on a hanger
};

/// Where a figure shows clothes. It may lack any part.
struct GarmentRenderers {
  void Show(const GarmentSprites& garment) const;

  Ref<SpriteRenderer> LUMO_GARMENT_PARTS;
};

}  // namespace lumo::characters
