/*
 * A tap starts GenerateObject, which spawns an item into the tray through Dispense and then holds
 * off touches in Deliver. The flag bottleRemoved links the steps: PutInTray clears it,
 * OnChildRemoved sets it, and OnTap refuses while it is false. A restored item passes through
 * PutInTray too, so it blocks the machine like a fresh one. IOPrinter replaces only the routine,
 * to wait before it dispenses.
 */
#include "objects/library/spawners/BottleGenerator.h"

#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/library/food/IOEatableAdvanced.h"

namespace lumo::library {

LUMO_DEFINE(BottleGenerator);
LUMO_DEFINE(IOPrinter);

void BottleGenerator::Init() {
  GetAnimator().Play("anim1");
  tapSound = core::SoundManager::GetAudioKey(tapSound, "vendingmachine");
}

bool BottleGenerator::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (!bottleRemoved) return false;
  GetAnimator().Play("anim0");
  PlaySound(tapSound);
  // Needed at once, because bottleRemoved stays true until the item is dispensed, which takes an
  // IOPrinter 1.2 s; further taps would start more items.
  TouchCollider().SetEnabled(false);
  Start(GenerateObject());
  return true;
}

Routine BottleGenerator::GenerateObject() {
  co_await Deliver(Dispense(Random().Range(0, static_cast<int>(bottles.size()))));
}

core::IOSimple& BottleGenerator::Dispense(int unselectedIndex) {
  const int index = simpleTap ? simpleTap->currentState : unselectedIndex;
  // An index without a matching bottle makes at() throw std::out_of_range.
  core::IOSimple& item = Spawn(bottles.at(index), bottleParent->Position() - Vec3(0, 0, 1));
  item.SetParent(this, bottleParent);
  PutInTray(item);
  return item;
}

void BottleGenerator::PutInTray(core::IObject& item) {
  if (const Ref<core::IOSimple> simple = item.As<core::IOSimple>()) simple->respawnable = false;
  // What the machine gives is used up when eaten, not sent back to the tray.
  if (const Ref<IOEatableAdvanced> food = item.As<IOEatableAdvanced>()) food->spawnable = true;
  bottleRemoved = false;
}

Routine BottleGenerator::Deliver(Ref<IObject> item) {
  item->TouchCollider().SetEnabled(false);
  co_await Seconds(delay);
  // The item may be gone after the wait, but the machine must take touches again either way.
  if (item) item->TouchCollider().SetEnabled(true);
  TouchCollider().SetEnabled(true);
}

void BottleGenerator::OnChildRemoved(IEntity& child) {
  child.GetNode().SetLocalRotation(kNoRotation);
  child.GetNode().SetLocalScale(Vec3(1));
  bottleRemoved = true;
  GetAnimator().Play("anim1");
}

Routine IOPrinter::GenerateObject() {
  co_await Seconds(kPrintTime);
  co_await Deliver(Dispense(i));
}

}  // namespace lumo::library
