#pragma once

#include <vector>

#include "objects/library/doors/IOAnimatedDoor.h"

namespace lumo::library {

/// A secret door, which ignores taps until a puzzle or a seat has opened it.
class IOSewerDoor : public IOAnimatedDoor {
  LUMO_COMPONENT(IOSewerDoor, IOAnimatedDoor, otherSlots)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// It is always found closed, since whatever opens it starts afresh too.
  void OnRestored() override;

  /// True frees the door and works it once; false shuts and locks it.
  void SetTap(bool tap);

 private:
  std::vector<Ref<Node>> otherSlots;  // hidden while the door is free
  bool cantap = false;
};

}  // namespace lumo::library
