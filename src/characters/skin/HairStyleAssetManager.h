#pragma once

#include <optional>
#include <vector>

#include "core/systems/DataAssetWithPreBuild.h"
#include "engine/render/Sprite.h"

namespace lumo::characters {

struct HairStyle {
  LUMO_RECORD(HairStyle, backHairGuid, foreHairGuid)

  Sprite backHairGuid, foreHairGuid;
};

/// The styles that a hair salon's machine offers.
class HairStyleAssetManager : public core::DataAssetWithPreBuild {
  LUMO_COMPONENT(HairStyleAssetManager, DataAssetWithPreBuild, hairStyles)

 public:
  /// None for an index out of range.
  std::optional<HairStyle> GetHairStyle(int index) const;

  std::vector<HairStyle> hairStyles;
};

}  // namespace lumo::characters
