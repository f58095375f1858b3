/*
 * Moves a compartment up and down and keeps its contents touchable only when they should be.
 * Seating something on the chair and tapping the button both lead to one toggle, which starts a
 * single timed move. That move flips the visible flag, and the colliders of the button and of the
 * slots' contents follow it. The basket and the ladle stand complete the effect by masking what
 * they take in and unmasking what leaves them.
 */
#include "objects/food_garden/garden/HiddenCompartment.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/animation/Easing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/library/seats/IOChair.h"
#include "objects/library/switches/OnTapEvent.h"

namespace lumo::garden {

using namespace core;

LUMO_DEFINE(HiddenCompartment);
LUMO_DEFINE(HiddenBasket);
LUMO_DEFINE(HiddenlLadleStand);

// Reaches the renderers present at the time of the call; a picture added to the thing later keeps
// its own setting.
void ClipToMask(IObject& thing, bool clip) {
  for (const Ref<SpriteRenderer>& renderer : thing.GetNode().GetAllInChildren<SpriteRenderer>(Search::All)) {
    renderer->maskInteraction = clip ? MaskInteraction::VisibleInsideMask : MaskInteraction::None;
  }
}

void HiddenCompartment::Init() {
  isStatic = true;
  madeAt = GameTime();
  moveSound = SoundManager::GetAudioKey(moveSound, {});
  if (chair) chair->OnObjectAdded.Add(this, [this](IObject& seated) { RevealCompartment(seated); });
  if (downButton) {
    // The button works only while the compartment is up.
    downButton->ToggleAllColliders(isVisible);
    downButton->OnButtonTap.Add(this, [this](Vec2 point, int pointer) { HideCompartment(point, pointer); });
  }
  UpdateSlotState();
}

// What the room brings back onto the seat arrives there as if seated; it moves nothing.
void HiddenCompartment::RevealCompartment(IObject& /*seated*/) {
  if (GameTime() - madeAt < kRestoreSettle) return;
  Toggle();
}

void HiddenCompartment::HideCompartment(Vec2 /*worldPoint*/, int pointerId) {
  if (pointerId < 0) return;  // the button's own call at set-up
  Toggle();
}

void HiddenCompartment::Toggle() {
  // A request during a move, its opening delay included, is dropped and not queued.
  if (!moving) Restart(moving, MoveCompartment());
}

void HiddenCompartment::UpdateSlotState() {
  for (const Ref<IEntity>& slot : hiddenSlots) {
    if (!slot) continue;
    for (const Ref<IObject>& object : slot->GetNode().GetAllInChildren<IObject>(Search::All)) {
      object->ToggleAllColliders(isVisible);
    }
  }
}

Routine HiddenCompartment::MoveCompartment() {
  co_await Seconds(kDelay);
  const Vec3 start = Position();
  // The direction must be read before the flag flips below. With the distance at 2.6, a visible
  // box at y 1 goes to -1.6, and the next move brings it back to 1.
  const Vec3 end = start + Vec3(0, isVisible ? -moveDistance : moveDistance, 0);
  co_await NextFrame();
  isVisible = !isVisible;
  PlaySound(moveSound);
  if (downButton) downButton->ToggleAllColliders(isVisible);
  // Going down, its things can no longer be taken; coming up, they can once it is there.
  if (!isVisible) UpdateSlotState();
  float progress = 0;
  // At 0.35 of the way each second, the move takes a little under 3 seconds. The clamp lets the
  // last step land on the end.
  while (progress <= 1) {
    progress += kSpeed * kFrameTime;
    GetNode().SetPosition(start + (end - start) * Eased(Ease::inOutCubic, std::clamp(progress, 0.0F, 1.0F)));
    co_await NextFrame();
  }
  UpdateSlotState();
}

bool HiddenBasket::OnHandleInteractee(IObject& interactee) {
  const bool taken = IOBasket::OnHandleInteractee(interactee);
  // Masked only once the base class has taken it, so a refused thing is still drawn everywhere.
  if (taken) ClipToMask(interactee, true);
  return taken;
}

void HiddenBasket::OnChildRemoved(IEntity& child) {
  IOBasket::OnChildRemoved(child);
  // Without this, a thing carried out would vanish outside the opening.
  if (const Ref<IObject> thing = child.As<IObject>()) ClipToMask(*thing, false);
}

void HiddenBasket::OnSlotRestored(const SlotInfo& slot, IObject& thing) {
  IOBasket::OnSlotRestored(slot, thing);
  // A restored thing gets its mask here, apart from the path of one dropped in by hand.
  ClipToMask(thing, true);
}

bool HiddenlLadleStand::OnHandleInteractee(IObject& interactee) {
  const bool taken = IELadleStand::OnHandleInteractee(interactee);
  if (taken) ClipToMask(interactee, true);
  return taken;
}

void HiddenlLadleStand::OnChildRemoved(IEntity& child) {
  IELadleStand::OnChildRemoved(child);
  if (const Ref<IObject> thing = child.As<IObject>()) ClipToMask(*thing, false);
}

}  // namespace lumo::garden
