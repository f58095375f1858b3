/*
 * Defines the pieces of the wardrobe, which are plain data. The three wear headers are included
 * because the asset header only forward-declares the classes that its templates name.
 */
#include "characters/wardrobe/WearableAssets.h"

#include "characters/wear/EyeWear.h"
#include "characters/wear/FootWear.h"
#include "characters/wear/HeadWear.h"
#include "engine/scene/Define.h"

namespace lumo::characters {

LUMO_DEFINE(WearableAsset);
LUMO_DEFINE(ShirtAsset);
LUMO_DEFINE(PantAsset);
LUMO_DEFINE(CapeAsset);
LUMO_DEFINE(DrapeAsset);
LUMO_DEFINE(FootWearAsset);
LUMO_DEFINE(HeadWearAsset);
LUMO_DEFINE(EyeWearAsset);
LUMO_DEFINE(HairAsset);
LUMO_DEFINE(BeardAsset);
LUMO_DEFINE(MouthAsset);
LUMO_DEFINE(NoseAsset);
LUMO_DEFINE(EyeAsset);
LUMO_DEFINE(EyebrowsAsset);
LUMO_DEFINE(SkinColorAsset);

}  // namespace lumo::characters
