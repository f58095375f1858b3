#pragma once

#include "core/entities/IOSimple.h"

namespace lumo {
class Animator;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::kitchen {

/// A bottle that tips up and gurgles at a mouth.
class IOSimpleBottle : public core::IOSimple {
  LUMO_COMPONENT(IOSimpleBottle, core::IOSimple, drinkSound, targetRotation)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;

  Sound drinkSound;
  float targetRotation = 40;  // degrees, the tilt it tips towards

 private:
  Ref<Animator> animator;
  Quat toRotation = kNoRotation;
};

/// A water bottle that drinks at a mouth.
class IOWaterBottle : public core::IOSimple {
  LUMO_COMPONENT(IOWaterBottle, core::IOSimple, drinkSound)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;

  Sound drinkSound;

 private:
  Ref<Animator> animator;
};

/// A cold drink shown standing, or held with its straw up.
class ColdDrink_Bottle : public core::IOSimple {
  LUMO_COMPONENT(ColdDrink_Bottle, core::IOSimple, restsprite)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHandleInteractor(IEntity& interactor) override;

  Ref<SpriteRenderer> restsprite;  // the standing picture

 private:
  void ShowHeld(bool held) const;

  Ref<SpriteRenderer> holdsprite;
};

}  // namespace lumo::kitchen
