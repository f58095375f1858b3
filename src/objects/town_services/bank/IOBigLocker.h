#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/render/Sprite.h"
#include "objects/town_services/bank/VaultParts.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::services {

class IOBigLocker;

/// A numbered key for the key holes of a big locker.
class IOLockerKey : public core::IOSimple {
  LUMO_COMPONENT(IOLockerKey, IOSimple, holdSprite, normalSprite, keyNumber, holdCollider)

 public:
  void Init() override;
  void IUpdate() override;

  /// Shows it in a hole, or loose.
  void SetHolded(bool holded);

  Sprite holdSprite;
  Sprite normalSprite;
  int keyNumber = 0;
  Ref<Collider> holdCollider;    // its touch shape in a hole
  Ref<Collider> normalCollider;  // loose
  bool isHolded = false;

 private:
  Ref<SpriteRenderer> keySpriteRenderer;
  int shownAs = -1;  // whether the touch shape is the held one
};

/// A hole of a big locker, which takes one key of any number and counts only the one of its own.
class IOKeyHole : public core::IObject {
  LUMO_COMPONENT(IOKeyHole, IObject, keyHoleNumber, keyPosition, locker, holds(GetNode, "children"))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;

  bool ISCorrectKey() const;

  int keyHoleNumber = 0;
  Vec3 keyPosition{0, 0, -0.05F};  // local
  Ref<IOLockerKey> key;
  Ref<IOBigLocker> locker;

 private:
  void Hold(IOLockerKey& newKey);
  RoutineHandle checking;
};

/// A big locker that opens once each of its holes holds the key of its number. A tap shuts it again.
class IOBigLocker : public core::IObject {
  LUMO_COMPONENT(IOBigLocker, IObject, keyHoles, slots, keyHolesSlots, openDoor, openSound, closeSound)

 public:
  void Init() override;
  void IUpdate() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// Opens when every hole holds its key.
  void CheckKeyHoles();
  bool CheckingKeys() const;
  void PlayTapSound(const Sound& vaultSound) const;

  std::vector<Ref<IOKeyHole>> keyHoles;
  int states = 0;                        // 0 closed, 1 open
  std::vector<Ref<Node>> slots;          // inside, within reach while open
  std::vector<Ref<Node>> keyHolesSlots;  // within reach while closed
  Ref<Collider> closeDoor;
  Ref<Collider> openDoor;
  Sound openSound;
  Sound closeSound;

 private:
  void ShowKeyHoles(bool isShown) const;

  Ref<Animator> animator;
  GatedSlots gate;
  RoutineHandle closing;
};

}  // namespace lumo::services
