#pragma once

#include "objects/library/doors/IOAnimatedDoor.h"

namespace lumo::library {

/// A chest that opens when a key is dropped on it. A tap closes it and gives the key back.
class IOTreasureBox : public IOAnimatedDoor {
  LUMO_COMPONENT(IOTreasureBox, IOAnimatedDoor)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnSaving() override;

  // By hand: a key in the lock is hidden, and a slot keeps nothing hidden.
  Json ToJSON() override;
  void FromJSON(const Json& record) override;

 private:
  bool IsKeyInLock() const { return key && !key->GetNode().IsActiveSelf(); }
  void GiveKeyBack() const;

  Ref<IObject> key;  // in the lock, or given back and not yet picked up
};

/// Fits every treasure box.
class IOTreasureBoxKey : public core::IOSimple {
  LUMO_COMPONENT(IOTreasureBoxKey, IOSimple)

 public:
  void Init() override;
};

}  // namespace lumo::library
