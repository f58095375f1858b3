#pragma once

#include "core/entities/IOSimpleTap.h"
#include "objects/library/liquids/IOLiquidCarrier.h"

namespace lumo::islands {

/// A pot of soup for a ladle to scoop. The soup takes the colour of the food that is dropped in.
class IOCookingPot : public core::IOSimpleTap, public library::ILiquidFiller {
  LUMO_COMPONENT(IOCookingPot, core::IOSimpleTap, liquid, effect, changeTime, colliderOffset, colliderSize)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  Color GetLiquidColor() const override;

 private:
  Ref<SpriteRenderer> liquid;
  Ref<SpriteRenderer> effect;  // has the soup's colour too
  float changeTime = 1;        // seconds; in less than one the soup turns only part of the way

  // The box that takes food.
  Vec2 colliderOffset{0};
  Vec2 colliderSize{1};

  RoutineHandle colorChange;
};

}  // namespace lumo::islands
