#pragma once

#include "engine/audio/Sound.h"
#include "objects/library/pouring/IOBigJar.h"

namespace lumo::library {

class Derived_IEMugHolder;

/// Pours into its glass at every tap, full or not.
class JuiceMachine : public IOBigJar {
  LUMO_COMPONENT(JuiceMachine, IOBigJar, juice, newSlot, coffeePouring, parts(newSlot, "MugHolder"))

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  Routine SetSlotStatic(float seconds) override;

  Ref<Node> juice;  // the stream; the glass fills from the source on or above it
  Ref<Derived_IEMugHolder> newSlot;
  Sound coffeePouring;

 private:
  Ref<Animator> juiceAnimator;
};

}  // namespace lumo::library
