#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace lumo::characters {

class EyeWear;
class FootWear;
class HeadWear;

/// What records say in place of the GUID of something that is not there.
inline constexpr std::string_view kNone = "none";

/// The GUID of a sprite or a template as records write it.
template <class Asset>
std::string GuidOrNone(const Asset& asset) {
  return asset ? asset.Guid() : std::string(kNone);
}

/// One piece of the wardrobe that the cast and the character creator share. Its template is read, never copied.
class WearableAsset : public Component {
  LUMO_COMPONENT(WearableAsset, Component, identifier)

 public:
  /// The piece's name in reports; the template's name unless the data gives one.
  const std::string& Identifier() const { return identifier.empty() ? Name() : identifier; }

 private:
  std::string identifier;
};

/// A top. A left part that has no picture takes the right one's.
class ShirtAsset : public WearableAsset {
  LUMO_COMPONENT(ShirtAsset, WearableAsset, shirtGuid, foldedGuid, rightUpperHandGuid, rightLowerHandGuid,
                 leftUpperHandGuid, leftLowerHandGuid, rightShoulderBladeGuid, leftShoulderBladeGuid)

 public:
  Sprite shirtGuid, foldedGuid;
  Sprite rightUpperHandGuid, rightLowerHandGuid, rightShoulderBladeGuid;
  Sprite leftUpperHandGuid, leftLowerHandGuid, leftShoulderBladeGuid;
};

/// Trousers or a skirt. A left part that has no picture takes the right one's.
class PantAsset : public WearableAsset {
  LUMO_COMPONENT(PantAsset, WearableAsset, lowerBodyGuid, rightUpperLegGuid, rightLowerLegGuid, leftUpperLegGuid,
                 leftLowerLegGuid)

 public:
  Sprite lowerBodyGuid;
  Sprite rightUpperLegGuid, rightLowerLegGuid;
  Sprite leftUpperLegGuid, leftLowerLegGuid;
};

class CapeAsset : public WearableAsset {
  LUMO_COMPONENT(CapeAsset, WearableAsset, capeMeshGuid)

 public:
  Sprite capeMeshGuid;
};

class DrapeAsset : public WearableAsset {
  LUMO_COMPONENT(DrapeAsset, WearableAsset, drapeMeshGuid)

 public:
  Sprite drapeMeshGuid;
};

class FootWearAsset : public WearableAsset {
  LUMO_COMPONENT(FootWearAsset, WearableAsset, footWearGuid, rightFootGuid, leftFootGuid)

 public:
  Template<FootWear> footWearGuid;
  Sprite rightFootGuid, leftFootGuid;
};

class HeadWearAsset : public WearableAsset {
  LUMO_COMPONENT(HeadWearAsset, WearableAsset, headWearGuid)

 public:
  Template<HeadWear> headWearGuid;
};

class EyeWearAsset : public WearableAsset {
  LUMO_COMPONENT(EyeWearAsset, WearableAsset, eyeWearGuid)

 public:
  Template<EyeWear> eyeWearGuid;
};

class HairAsset : public WearableAsset {
  LUMO_COMPONENT(HairAsset, WearableAsset, backHairGuid, foreHairGuid)

 public:
  Sprite backHairGuid, foreHairGuid;
};

class BeardAsset : public WearableAsset {
  LUMO_COMPONENT(BeardAsset, WearableAsset, beardGuid)

 public:
  Sprite beardGuid;
};

class MouthAsset : public WearableAsset {
  LUMO_COMPONENT(MouthAsset, WearableAsset, mouthGuid)

 public:
  Sprite mouthGuid;
};

class NoseAsset : public WearableAsset {
  LUMO_COMPONENT(NoseAsset, WearableAsset, noseGuid)

 public:
  Sprite noseGuid;
};

class EyeAsset : public WearableAsset {
  LUMO_COMPONENT(EyeAsset, WearableAsset, eyeBallGuid, eyeLidGuid)

 public:
  Sprite eyeBallGuid, eyeLidGuid;
};

class EyebrowsAsset : public WearableAsset {
  LUMO_COMPONENT(EyebrowsAsset, WearableAsset, eyebrowGuid)

 public:
  Sprite eyebrowGuid;
};

class SkinColorAsset : public WearableAsset {
  LUMO_COMPONENT(SkinColorAsset, WearableAsset, color, skinColorGuid)

 public:
  Color color = kWhite;
  Sprite skinColorGuid;  // the swatch on its button
};

}  // namespace lumo::characters
