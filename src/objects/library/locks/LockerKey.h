#pragma once

#include "core/entities/IOSimple.h"
#include "engine/render/Sprite.h"

namespace lumo {
class SpriteRenderer;
}  // namespace lumo

namespace lumo::library {

/// A locker door with a number; its kind is LOCKER.
class INumberedLocker {
 public:
  virtual ~INumberedLocker() = default;
  virtual bool OpensOnHoverOf(int keyNumber) const = 0;

  /// Swings open and counts as open, without the rest of a tap.
  virtual void SwingOpen() = 0;
};

/// Opens the locker of its number when held over it.
class LockerKey : public core::IOSimple {
  LUMO_COMPONENT(LockerKey, IOSimple, lockerkeynumber, insertedKeySprite)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;

  int lockerkeynumber = 0;
  Ref<SpriteRenderer> spriteRenderer;
  Sprite insertedKeySprite;  // for the locker to show while the key is in it
  Sprite defaultKeySprite;
};

}  // namespace lumo::library
