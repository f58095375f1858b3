#pragma once

#include "objects/library/doors/IOAnimatedDoor.h"

namespace lumo::library {

/// A door that lets out a butterfly.
class HiddenMagical : public IOAnimatedDoor {
  LUMO_COMPONENT(HiddenMagical, IOAnimatedDoor, butterfly)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  Ref<Animator> butterfly;
};

}  // namespace lumo::library
