/*
 * Runs the oven as a door that steps through its pictures, where state 0 is closed.
 * TryPlayAnimation makes each step, for taps, for drops and for the end of cooking. Closing it on
 * a raw food starts the cooking, and the Wait routine then takes the next step, which opens the
 * door again. The cooked food is recognised when it is attached to the oven, and is put on a new
 * plate there.
 */
#include "objects/food_garden/kitchen/IOOven.h"

#include "core/sound/SoundManager.h"
#include "core/surfaces/LetFall.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "objects/food_garden/kitchen/IOPlateSimple.h"
#include "objects/library/food/IOEatableAdvanced.h"

namespace lumo::kitchen {

using namespace core;
using library::IOEatableAdvanced;

LUMO_DEFINE(IOOven);

void IOOven::Init() {
  id = ID::OVEN;
  // The touch box is copied from the main one, so it is made before that goes off.
  const Collider& touch = TouchCollider();
  // Kept because opening the door gives the touch collider another box; closing it brings this one
  // back.
  closeColliderOffset = touch.Offset();
  closeColliderSize = touch.Size();
  MainCollider().SetEnabled(false);
  if (animObject) anim = animObject->Get<Animator>();
  doorSound = SoundManager::GetAudioKey(doorSound, "lid open");
  cookingSound = SoundManager::GetAudioKey(cookingSound, "sizzle");
  servedSound = SoundManager::GetAudioKey(servedSound, "ding");
  currentState = 0;
  ShowDoor();
  if (animObject) animObject->SetActive(false);
  if (stillObject) stillObject->SetActive(true);
}

bool IOOven::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  TryPlayAnimation();
  return true;
}

// With two pictures the state goes 0, 1, 0: a tap opens the door, and a drop or another tap closes
// it.
void IOOven::TryPlayAnimation() {
  if (const Ref<IOPlateSimple> plate = getPlate()) {
    const Ref<IOEatableAdvanced> first = plate->FirstFood();
    if (first && first->prepared) {
      // A served dish waits to be taken out.
      if (!created) return;
      created = false;
    }
  }
  if (!states.empty()) currentState = (currentState + 1) % static_cast<int>(states.size());
  ShowDoor();
  PlaySound(doorSound);
  if (currentState != 0) {
    SetAllActive(true);
    return;
  }
  SetTouchCollider(closeColliderOffset, closeColliderSize);
  MainCollider().SetEnabled(false);
  // Only a raw food that still lies here is cooked: the one dropped in may have been taken or used up since.
  const Ref<IOEatableAdvanced> food = RawFood();
  // Closing an empty oven ends here, as a shut door and nothing more.
  if (!food) return;
  eatable = food;
  created = true;
  // No taps during the cooking, as one would step the door open too early. Wait turns the collider
  // on again.
  EnableTouchCollider(false);
  SetAllActive(false);
  MainCollider().SetEnabled(false);
  float seconds = 0;
  if (anim) {
    anim->Replay("Fryingmachine");
    seconds = anim->Length("Fryingmachine");
  }
  PlaySound(cookingSound);
  // The food and the Wait routine get the same time, so the change of the food and the opening of
  // the door fall together.
  food->PrepareEatable(seconds);
  Restart(cooking, Wait(seconds));
}

Routine IOOven::Wait(float seconds) {
  co_await Seconds(seconds);
  // The cooked food has come out by now; let the next frame see it on its plate.
  co_await NextFrame();
  EnableTouchCollider(true);
  if (getPlate()) PlaySound(servedSound);
  // The door was closed for the cooking, so this step opens it. If no plate came out, it opens
  // without the served sound.
  TryPlayAnimation();
}

bool IOOven::OnHandleInteractee(IObject& interactee) {
  // One thing at a time: neither a loose food nor a plate may be inside already.
  if (IsEatablePresent() || getPlate()) return false;
  if (const Ref<IOEatableAdvanced> food = interactee.As<IOEatableAdvanced>()) {
    if (food->prepared || food->IsChanging()) return false;
    eatable = food;
    // Held before the door moves, because TryPlayAnimation looks for raw food among the things the
    // oven holds.
    Hold(*food, holdPoint);
    TryPlayAnimation();
    return true;
  }
  const Ref<IOPlateSimple> plate = interactee.As<IOPlateSimple>();
  if (interactee.id != ID::SIMPLE_PLATE || !plate) return false;
  const Ref<IOEatableAdvanced> food = plate->FirstFood();
  if (!food || food->prepared || food->IsChanging()) return false;
  // What else lies on the plate is let go before the plate goes, or it would go with it.
  for (const Ref<IObject>& other : plate->HeldObjects()) {
    if (other == food) continue;
    other->SetParent(nullptr);
    LetFall(*other);
  }
  eatable = food;
  // The food changes its parent before the plate is destroyed, so it survives the plate. It is
  // still raw, so OnChildAttached does not serve it.
  food->SetParent(this);
  plate->DestroySceneObject();
  food->MoveToLocal(holdPoint);
  TryPlayAnimation();
  return true;
}

// Puts what arrives on a plate of its own, unless it is raw food waiting to be cooked. Plates are
// let through first, because the new plate is itself attached to the oven below and would
// otherwise ask for another plate.
void IOOven::OnChildAttached(IEntity& child) {
  IObject::OnChildAttached(child);
  if (!platePrefab || child.As<IOPlateSimple>()) return;
  const Ref<IOEatableAdvanced> food = child.As<IOEatableAdvanced>();
  if (food && !food->prepared) return;
  const Ref<IObject> served = child.As<IObject>();
  if (!served) return;
  IOPlateSimple& plate = Spawn(platePrefab, GetNode().ToWorld(holdPoint));
  plate.isSpawned = true;
  plate.belongsToChild = true;  // made by the child's cooking, so it is the child's
  plate.SetParent(this);
  plate.SetLocalPosition(holdPoint);
  // This moves the food from the oven to the plate, so afterwards the oven holds the plate and the
  // plate holds the food.
  plate.PlaceEatable(*served);
}

void IOOven::OnChildRemoved(IEntity& child) {
  IObject::OnChildRemoved(child);
  if (child.As<IOEatableAdvanced>()) EnableTouchCollider(true);
  // With the plate gone, no finished cooking is left to handle, and the next tap moves the door as
  // usual.
  if (child.As<IOPlateSimple>()) created = false;
}

void IOOven::OnSlotRestored(const SlotInfo& /*slot*/, IObject& /*thing*/) {
  if (states.size() > 1) currentState = 1;
  ShowDoor();
  SetAllActive(true);
  EnableTouchCollider(true);
}

// Looks at direct children only. A food on a plate does not count, which is why OnHandleInteractee
// asks for a plate as well.
bool IOOven::IsEatablePresent() const {
  for (const Ref<IObject>& held : HeldObjects()) {
    if (held.As<IOEatableAdvanced>()) return true;
  }
  return false;
}

Ref<IOPlateSimple> IOOven::getPlate() const {
  for (const Ref<IObject>& held : HeldObjects()) {
    if (const Ref<IOPlateSimple> plate = held.As<IOPlateSimple>()) return plate;
  }
  return nullptr;
}

Ref<IOEatableAdvanced> IOOven::RawFood() const {
  for (const Ref<IObject>& held : HeldObjects()) {
    const Ref<IOEatableAdvanced> food = held.As<IOEatableAdvanced>();
    // A food that is changing is passed over, so a cooking already under way is not started twice.
    if (food && !food->prepared && !food->IsChanging()) return food;
  }
  return nullptr;
}

// True shows the still picture and turns the main collider on; false shows the cooking picture and
// turns it off. The touch box becomes the open one either way, so a caller that wants the closed
// box must set it afterwards.
void IOOven::SetAllActive(bool status) {
  SetTouchCollider(openColliderOffset, openColliderSize);
  MainCollider().SetEnabled(status);
  if (stillObject) stillObject->SetActive(status);
  if (animObject) animObject->SetActive(!status);
}

void IOOven::EnableTouchCollider(bool status) { TouchCollider().SetEnabled(status); }

void IOOven::SetTouchCollider(Vec2 offset, Vec2 size) {
  Collider& touch = TouchCollider();
  touch.SetOffset(offset);
  touch.SetSize(size);
}

void IOOven::ShowDoor() {
  for (int i = 0; i < static_cast<int>(states.size()); ++i) {
    if (states[i]) states[i]->SetActive(i == currentState);
  }
}

}  // namespace lumo::kitchen
