#pragma once

#include <string>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "objects/library/liquids/IOLiquidCarrier.h"

namespace lumo {
class Animator;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::core {
class IEMugHolder;
}

namespace lumo::kitchen {

/// The kitchen's juicer: a fruit dropped in is pressed into the glass in its slot, in the fruit's colour. A tap pours
/// the last juice again.
class IEJuicer : public core::IObject, public library::ILiquidFiller {
  LUMO_COMPONENT(IEJuicer, core::IObject, slot, juicerWithJuice, juicerWithoutJuice, animator, juiceSpriteRenderer,
                 juiceSound, parts(slot, "MugHolder"))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  Color GetLiquidColor() const override { return liquidColor; }

  bool IsJuicing() const { return static_cast<bool>(juicing); }

  Ref<core::IEMugHolder> slot;              // none: the first one beside it
  std::string juicerWithJuice;              // the animation of the juicing, on its own animator; it sets the time
  std::string juicerWithoutJuice;           // not played
  Ref<Animator> animator;                   // none: the first one below it
  Ref<SpriteRenderer> juiceSpriteRenderer;  // none: "Juice_controller/Juice_falling"
  Sound juiceSound;
  Color liquidColor = kClear;  // of the last juice

 private:
  void PlayJuicing();
  Routine SetSlotStatic(float seconds);

  Ref<Animator> director;
  RoutineHandle juicing;
};

}  // namespace lumo::kitchen
