/*
 * A tap on a slot button asks its machine to make that button's thing in the tray, which takes one
 * at a time. When the thing leaves, OnChildRemoved resets the animation and plays the taken sound.
 * The dial stands apart from this: it counts through a range of states and pushes each one to its
 * display.
 */
#include "objects/transport/station/VendingMachine.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Define.h"
#include "objects/library/food/IOEatableItem.h"

namespace lumo::station {

using namespace core;

LUMO_DEFINE(IOVendingMachine);
LUMO_DEFINE(VendingSlot);
LUMO_DEFINE(IOVendingTap);

void IOVendingMachine::Init() {
  isStatic = true;
  animator = GetNode().GetInChildren<Animator>();
  tapSound = SoundManager::GetAudioKey(tapSound, "vendingmachine");
  audioS = GetNode().GetOrAdd<AudioSource>();
}

bool IOVendingMachine::spawnObject(const Template<IObject>& item) {
  // The tray is checked before anything is made, so a tap while a thing still lies there leaves
  // sound and animation alone.
  if (!slot || !item || !HeldObjects(slot).empty()) return false;
  IObject& made = Spawn(item, slot->Position());
  made.SetParent(this, slot);
  // The thing's bottom, not its origin, is put at the slot's height, so tall and short things
  // stand on the same line.
  made.SetLocalPosition(WithZ(slot->ToLocal(made.PositionAfterSettingBottom(slot->Position().y)), 0));
  // Made here, it is gone for good once eaten or binned, rather than coming back.
  if (const Ref<IOSimple> simple = made.GetNode().Get<IOSimple>()) simple->respawnable = false;
  if (const Ref<library::IOEatableItem> food = made.GetNode().Get<library::IOEatableItem>()) food->spawnable = true;
  if (animator) animator->Replay("anim1");
  PlaySound(tapSound);
  return true;
}

void IOVendingMachine::OnChildRemoved(IEntity& child) {
  if (animator) animator->Play("anim0");
  PlayTakenSound();
  IObject::OnChildRemoved(child);
}

void IOVendingMachine::PlayTakenSound() {
  if (!audioS) return;
  audioS->Stop();
  if (sound.Key) sound.PlayOn(*audioS);
}

bool VendingSlot::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (machine) machine->spawnObject(item);
  return false;
}

void IOVendingTap::Init() {
  isStatic = true;
  tapSound = SoundManager::GetAudioKey(tapSound, "vending machine bottle option change");
}

bool IOVendingTap::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // With startCount 3 and size 2, three taps show 3, 4 and 3: on the third, index is 2, so both
  // counters fall back before the display is told.
  currentIndex = startCount + index;
  if (index >= size) {
    index = 0;
    currentIndex = startCount;
  }
  PlaySound(tapSound);
  if (simpleTap) {
    simpleTap->currentState = currentIndex;
    simpleTap->UpdateState();
  }
  ++index;
  return false;
}

void IOVendingTap::ResetIndex(int shown) {
  if (shown < startCount + size) return;
  index = 0;
  currentIndex = startCount;
}

}  // namespace lumo::station
