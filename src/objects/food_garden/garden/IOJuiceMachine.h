#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"

namespace lumo {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::library {
class IOBasket;
class IOEatableItem;
class IOPath;
class IORotatingFiller;
}  // namespace lumo::library

namespace lumo::garden {

/// Squeezes a food when its lever is tapped, or at once if it works by itself, and sends a bottle of juice in the
/// food's colour along its conveyor into the basket at the end.
class IOJuiceMachine : public core::IObject {
  LUMO_COMPONENT(IOJuiceMachine, core::IObject, conveyorAnimation, leverAnimation, pathToFollow, isAutomatic, bottles,
                 basket, juiceSprite, lerpPos, particleEffect, holds(food, "child", Offered))

 public:
  static constexpr float kSqueezeTime = 1;     // seconds
  static constexpr float kFeedStep = 0.1F;     // of the way, each frame
  static constexpr float kBasketStep = 0.05F;  // of the way, each frame

  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Template<library::IORotatingFiller> GetBottle(const core::IObject& fruit) const;
  void HandleWithBasketOnPathEnd(core::IObject& bottle);
  Ref<library::IOEatableItem> Food() const { return food; }

  Ref<Animator> conveyorAnimation;
  Ref<Animator> leverAnimation;
  Ref<library::IOPath> pathToFollow;
  bool isAutomatic = false;
  std::vector<Template<library::IORotatingFiller>> bottles;
  Ref<library::IOBasket> basket;
  Ref<SpriteRenderer> juiceSprite;
  Vec3 lerpPos{0};
  Ref<ParticleSystem> particleEffect;
  Color liquidColor = kWhite;

 private:
  Routine StartJuicer(Ref<library::IOEatableItem> squeezed);

  Ref<library::IOEatableItem> food;
};

/// Opens while a fruit is carried about, takes it, and after a while gives back the magical fruit of its kind.
class IOMagicalPlant : public core::IObject {
  LUMO_COMPONENT(IOMagicalPlant, core::IObject, restPoint, magicalFruits, holds(magicalFruit, "child"),
                 holds(fruit, "given"))

 public:
  static constexpr float kChangeTime = 2;  // seconds
  static constexpr float kShowTime = 1;

  void Init() override;
  void IUpdate() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  void OnSlotRestored(const SlotInfo& slot, core::IObject& thing) override;

  Template<core::IObject> GetMagicalfruit() const;
  bool IsOpen() const { return state == 1; }
  Ref<core::IObject> MagicalFruit() const { return magicalFruit; }

  Vec3 restPoint{0};
  std::vector<Template<core::IObject>> magicalFruits;  // by fruit kind

 private:
  Routine SpawnMagicalFruits(Ref<core::IObject> given);
  void Show(int newState);

  Ref<Animator> animator;
  Ref<core::IObject> fruit;
  int state = 0;
  Ref<core::IObject> magicalFruit;
  bool changing = false;
};

/// Grows one fruit, which can be picked only once the plant has been tapped open.
class IOWeirdPlant : public core::IOSimpleTap {
  LUMO_COMPONENT(IOWeirdPlant, core::IOSimpleTap, fruit, restPoint)

 public:
  static constexpr float kGrowTime = 1;  // seconds

  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void UpdateState() override;
  void OnChildRemoved(IEntity& child) override;

  Ref<core::IObject> Fruit() const { return child; }

  Template<core::IObject> fruit;
  Vec3 restPoint{0};  // in its own space

 private:
  Routine InstantiateFruit();

  Ref<core::IObject> child;
  RoutineHandle growing;
};

}  // namespace lumo::garden
