#include "characters/variants/Variants.h"

#include "characters/wear/EyeWear.h"
#include "characters/wear/FootWear.h"
#include "characters/wear/Garment.h"
#include "characters/wear/HeadWear.h"
#include "characters/wear/NeckWear.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::characters {

LUMO_DEFINE(NakedCharacterBehaviour);
LUMO_DEFINE(PregnantCharacter);
LUMO_DEFINE(IOMannequin);

void IOMannequin::switchClothSet() { wearablesData->Select(Random().Pick(WearableSets)); }

}  // namespace lumo::characters
