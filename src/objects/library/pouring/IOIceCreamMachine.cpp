/*
 * What a tap does depends on what the slot holds. With nothing there, or a full glass, the tap is
 * left unhandled; an ice cream changes its look at once; an empty glass starts the animations, the
 * sound and the base class's delayed fill.
 */
#include "objects/library/pouring/IOIceCreamMachine.h"

#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "objects/library/liquids/IOGlass.h"
#include "objects/library/pouring/Derived_IEMugHolder.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(IOIceCreamMachine);

void IOIceCreamMachine::Init() {
  id = ID::BIG_JAR;
  anim = Get<Animator>();
  // A slot that is already set wins over the child. If neither exists newSlot stays null, which
  // OnTap treats as empty.
  if (const Ref<Node> place = GetNode().Find("Slot"); place && !newSlot) newSlot = place->Get<Derived_IEMugHolder>();
  if (juice) juiceAnimator = juice->Get<Animator>();
  animSound = SoundManager::GetAudioKey(animSound, "tap water on sound");
  eventTriggerSound = SoundManager::GetAudioKey(eventTriggerSound, "tap water on sound");
}

bool IOIceCreamMachine::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  const Ref<IObject> held = newSlot ? newSlot->Held() : nullptr;
  if (!held) return false;
  const Ref<IOGlass> glass = held.As<IOGlass>();
  if (!glass) {
    Flavour(*held);
    return true;
  }
  // Tested before anything plays, so a full glass sets off no animation or sound.
  if (glass->isFilled()) return false;
  if (juiceAnimator) juiceAnimator->Replay("anim1");
  anim->Replay("anim1");
  PlaySound(animSound);
  Start(SetSlotStatic(waitForSec));
  return true;
}

Routine IOIceCreamMachine::SetSlotStatic(float seconds) { return FillHeldGlass(newSlot, seconds); }

}  // namespace lumo::library
