#pragma once

#include "objects/library/liquids/IOLiquidCarrier.h"

namespace lumo::library {

enum class FruitCategory {
  None,
  Apple,
  Bannas,
  Grape,
  Orange,
  Peach,
  Pear,
  Strawberry,
  Raspberry,
  Lemon,
  WaterMelon,
  Cherry,
  Pineapple
};
LUMO_ENUM(FruitCategory, None, Apple, Bannas, Grape, Orange, Peach, Pear, Strawberry, Raspberry, Lemon, WaterMelon,
          Cherry, Pineapple)

/// A bottle that tips and pours while it is carried over a vessel.
class IORotatingFiller : public core::IOSimple, public ILiquidFiller {
  LUMO_COMPONENT(IORotatingFiller, core::IOSimple, renderer, pourSound, scanCollider, liquidColor, rotation,
                 fruitSelected)

 public:
  void Init() override;
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  Color GetLiquidColor() const override { return liquidColor; }

  /// The vessel under the spout, or none.
  virtual Ref<IOLiquidCarrier> GetLiquidCarrier() const;

  /// One step of tipping towards the vessel, pouring, or coming upright again.
  void Fill(const Ref<IOLiquidCarrier>& vessel);

  /// Upright at once.
  void ResetFiller() const;

  Ref<SpriteRenderer> renderer;  // what tips; by default its own sprite
  Sound pourSound;
  Ref<Collider> scanCollider;  // under the spout
  Color liquidColor;
  float rotation = 0;  // degrees, when it pours
  FruitCategory fruitSelected = FruitCategory::None;

 private:
  /// Answers whether it has got there.
  bool TurnTowards(float angle, float maxDegrees) const;

  float uprightAngle = 0;
  bool isPouringSoundPlayed = false;
  Ref<IOLiquidCarrier> toFill;  // has had its share
};

}  // namespace lumo::library
