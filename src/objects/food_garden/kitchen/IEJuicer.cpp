/*
 * Turns a dropped fruit into juice, or pours the last colour again at a tap. Both ways end in
 * PlayJuicing, which tints the stream, plays the machine's animation and starts a routine that
 * fills the glass when that animation is over. The running routine's handle doubles as the busy
 * flag.
 */
#include "objects/food_garden/kitchen/IEJuicer.h"

#include "core/entities/IEMugHolder.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/library/food/IOEatableAdvanced.h"

namespace lumo::kitchen {

using namespace core;
using library::IOEatableAdvanced;

LUMO_DEFINE(IEJuicer);

void IEJuicer::Init() {
  isStatic = true;
  id = ID::JUICER;
  director = Get<Animator>();
  // The search begins at the children, so the machine's own animator, kept as director, is not the
  // one picked.
  if (!animator) {
    for (const Ref<Node>& child : GetNode().Children()) {
      animator = child->GetInChildren<Animator>();
      if (animator) break;
    }
  }
  if (!slot && GetNode().Parent()) slot = GetNode().Parent()->GetInChildren<IEMugHolder>();
  if (!juiceSpriteRenderer) {
    if (const Ref<Node> falling = GetNode().Find("Juice_controller/Juice_falling")) {
      juiceSpriteRenderer = falling->Get<SpriteRenderer>();
    }
  }
  juiceSound = SoundManager::GetAudioKey(juiceSound, "blender");
}

bool IEJuicer::OnHandleInteractee(IObject& interactee) {
  const Ref<IOEatableAdvanced> fruit = interactee.As<IOEatableAdvanced>();
  if (!fruit || !fruit->juiceable || IsJuicing()) return false;
  // The colour is read before the fruit is used up.
  liquidColor = fruit->juiceColor;
  fruit->TryDestroyEatable();
  PlayJuicing();
  return true;
}

bool IEJuicer::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // A tap during the juicing is used up without effect, so the pour is not restarted.
  if (IsJuicing()) return true;
  if (animator) animator->Replay("anim0");
  PlayJuicing();
  return true;
}

void IEJuicer::PlayJuicing() {
  if (juiceSpriteRenderer) juiceSpriteRenderer->color = liquidColor;
  // Stays 0 when the machine has no such animation; the glass is then filled without a wait.
  float seconds = 0;
  if (director && director->HasState(juicerWithJuice)) {
    director->Replay(juicerWithJuice);
    seconds = director->Length(juicerWithJuice);
  }
  PlaySound(juiceSound);
  Restart(juicing, SetSlotStatic(seconds));
}

// Machine and slot are out of reach until the glass is full. The slot is tested again after the
// wait, as it may have gone by then.
Routine IEJuicer::SetSlotStatic(float seconds) {
  MainCollider().SetEnabled(false);
  TouchCollider().SetEnabled(false);
  if (slot) slot->EnableColliders(false);
  co_await Seconds(seconds);
  if (slot) {
    slot->FillGlass();
    slot->EnableColliders(true);
  }
  TouchCollider().SetEnabled(true);
  MainCollider().SetEnabled(true);
}

}  // namespace lumo::kitchen
