/*
 * A tap gives a held ice cream its next look at once, or starts the stream, the sound and the base
 * class's delayed fill for a glass. With nothing held, the tap is left unhandled.
 */
#include "objects/library/pouring/JuiceMachine.h"

#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "objects/library/liquids/IOGlass.h"
#include "objects/library/pouring/Derived_IEMugHolder.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(JuiceMachine);

void JuiceMachine::Init() {
  id = ID::BIG_JAR;
  anim = Get<Animator>();
  if (juice) juiceAnimator = juice->Get<Animator>();
  coffeePouring = SoundManager::GetAudioKey(coffeePouring, "coffee pouring sound");
}

bool JuiceMachine::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  const Ref<IObject> held = newSlot ? newSlot->Held() : nullptr;
  if (!held) return false;
  if (!held.As<IOGlass>()) {
    Flavour(*held);
    return true;
  }
  if (juiceAnimator) juiceAnimator->Replay("waterTapAnim");
  PlaySound(coffeePouring);
  Start(SetSlotStatic(kPourDelay));
  return true;
}

// Passes the stream along, unlike the base class; a null `juice` is the same as naming no stream.
Routine JuiceMachine::SetSlotStatic(float seconds) { return FillHeldGlass(newSlot, seconds, juice); }

}  // namespace lumo::library
