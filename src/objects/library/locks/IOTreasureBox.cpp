/*
 * Opens a chest with a key that becomes its child and is hidden while in the lock. Whether the key
 * is active tells the two cases apart: inactive means in the lock, active means given back but
 * still lying there as a child.
 */
#include "objects/library/locks/IOTreasureBox.h"

#include "engine/scene/Define.h"

namespace lumo::library {

namespace ID = core::ID;

LUMO_DEFINE(IOTreasureBox);
LUMO_DEFINE(IOTreasureBoxKey);

void IOTreasureBox::Init() {
  IOAnimatedDoor::Init();
  id = ID::TREASURE_BOX;
}

bool IOTreasureBox::OnHandleInteractee(IObject& interactee) {
  constexpr float kUnlockTime = 0.1F;  // seconds
  // A key that was given back does not block the lock, so it can go in again.
  if (interactee.id != ID::TREASURE_BOX_KEY || IsKeyInLock()) return false;
  interactee.SetParent(this);
  key = interactee;
  key->SetPosition(Position());
  key->GetNode().SetActive(false);
  After(kUnlockTime, [this] {
    currentState = 1;
    UpdateState();
  });
  return true;
}

void IOTreasureBox::OnChildRemoved(IEntity& child) {
  // Once the key is taken elsewhere, the box must no longer save it or hand it out.
  if (key == &child) key = nullptr;
  IOAnimatedDoor::OnChildRemoved(child);
}

bool IOTreasureBox::OnTap(Vec2 worldPoint, int pointerId) {
  // A closed box swallows the tap; it takes a key to open it.
  if (currentState == 0) return true;
  // The key is shown and dropped before the base class handles the tap.
  if (IsKeyInLock()) GiveKeyBack();
  return IOAnimatedDoor::OnTap(worldPoint, pointerId);
}

void IOTreasureBox::GiveKeyBack() const {
  key->GetNode().SetActive(true);
  key->DropTo(Bottom(), Position().z - 1);
}

// A key that has only just gone in counts as turned.
void IOTreasureBox::OnSaving() {
  if (IsKeyInLock()) currentState = 1;
}

Json IOTreasureBox::ToJSON() {
  Json record = IOAnimatedDoor::ToJSON();
  if (key) record.Set("key", key->Record());
  return record;
}

void IOTreasureBox::FromJSON(const Json& record) {
  key = RestoreChild(record["key"]);
  // Relies on currentState being restored already: a closed box shows its key, an open one hides
  // it in the lock.
  if (key) key->GetNode().SetActive(currentState == 0);
}

void IOTreasureBoxKey::Init() {
  IOSimple::Init();
  id = ID::TREASURE_BOX_KEY;
  onReleaseFilter.AddInteractors({ID::TREASURE_BOX});
}

}  // namespace lumo::library
