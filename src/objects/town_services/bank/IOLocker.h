#pragma once

#include "objects/library/doors/IOAnimatedDoor.h"
#include "objects/library/locks/LockerKey.h"

namespace lumo::services {

/// A small locker door that a locker key opens when it is dropped on it. The key waits inside, and comes back out when
/// the open door is tapped.
class IOLocker : public library::IOAnimatedDoor, public library::INumberedLocker {
  LUMO_COMPONENT(IOLocker, library::IOAnimatedDoor, lockernumber, anim, onHoverOpen, lockedSound, unlockedSound)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  // The key inside is hidden, so it is written here rather than declared.
  Json ToJSON() override;
  void FromJSON(const Json& record) override;
  void OnSaving() override;

  bool OpensOnHoverOf(int keyNumber) const override { return onHoverOpen && keyNumber == lockernumber; }
  void SwingOpen() override;

  /// Opens the door half a second later, hiding the key that is inside. A game may run it too.
  Routine ToggleLocker();

  int lockernumber = 0;
  Ref<Animator> anim;
  bool onHoverOpen = false;
  Ref<library::LockerKey> key;
  Sound lockedSound;
  Sound unlockedSound;

 private:
  void PutInside() const;

  RoutineHandle toggling;
};

}  // namespace lumo::services
