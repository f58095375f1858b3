#pragma once

#include "engine/audio/Sound.h"
#include "objects/library/pouring/IOBigJar.h"

namespace lumo::library {

class Derived_IEMugHolder;

/// Fills an empty glass with a shake, or gives an ice cream another flavour.
class IOIceCreamMachine : public IOBigJar {
  LUMO_COMPONENT(IOIceCreamMachine, IOBigJar, juice, newSlot, animSound, eventTriggerSound, waitForSec,
                 PlayEventTriggerSound, parts(newSlot, "MugHolder"))

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  Routine SetSlotStatic(float seconds) override;

  /// For an animation event.
  void PlayEventTriggerSound() { PlaySound(eventTriggerSound); }

  Ref<Node> juice;                   // the stream, if it has one
  Ref<Derived_IEMugHolder> newSlot;  // by default the child "Slot"
  Sound animSound;
  Sound eventTriggerSound;
  float waitForSec = kPourDelay;

 private:
  Ref<Animator> juiceAnimator;
};

}  // namespace lumo::library
