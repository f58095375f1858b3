/*
 * Sets up a shop dummy and changes its outfit. Init finds the four places for accessories. When
 * the room is restored, OnSlotRestored hands each thing to the accessory handler above it, while
 * OnHandleInteractee refuses whatever arrives by the ordinary way until restoring has ended.
 */
#include "characters/variants/Variants.h"

#include "characters/accessories/IEBodyAccessoryHandler.h"
#include "characters/wear/EyeWear.h"
#include "characters/wear/FootWear.h"
#include "characters/wear/Garment.h"
#include "characters/wear/HeadWear.h"
#include "characters/wear/NeckWear.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::characters {

LUMO_DEFINE(NakedCharacterBehaviour);
LUMO_DEFINE(PregnantCharacter);
LUMO_DEFINE(IOMannequin);

// What lies at its feet settles again at each visit, and must not be put back on by that.
void IOMannequin::Init() {
  CharacterBehaviour::Init();
  hairClips = GetNode().FindDeep("HairClips");
  earrings = GetNode().FindDeep("RightLobe");
  leftWrist = GetNode().FindDeep("LeftWrist");
  rightWrist = GetNode().FindDeep("RightWrist");
}

// The handler is looked for from the thing's parent upwards, so the thing must already hang in its
// slot. Without a parent or a handler nothing more happens.
void IOMannequin::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  const Ref<Node> place = thing.GetNode().Parent();
  const Ref<IEBodyAccessoryHandler> handler = place ? place->GetInParents<IEBodyAccessoryHandler>() : nullptr;
  if (handler) handler->OnHandleInteractee(thing);
}

bool IOMannequin::OnHandleInteractee(IObject& interactee) {
  return !iSystem->IsRestoring() && CharacterBehaviour::OnHandleInteractee(interactee);
}

// Nothing here leaves out the set that is already on, so a press may pick it again.
void IOMannequin::switchClothSet() { wearablesData->Select(Random().Pick(WearableSets)); }

}  // namespace lumo::characters
