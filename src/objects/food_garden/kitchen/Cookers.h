#pragma once

#include <map>
#include <vector>

#include "core/entities/IOSimple.h"
#include "core/surfaces/IEGroundSurface.h"
#include "engine/audio/Sound.h"

namespace lumo {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::library {
class IOAnimatedDoor;
class IOEatable;
}  // namespace lumo::library

namespace lumo::kitchen {

/// A stove top: a food laid on it darkens step by step over a fire that burns until the food is taken off.
class IOFoodCooker : public core::IObject {
  LUMO_COMPONENT(IOFoodCooker, core::IObject, foodPlacedPos, cookedRGBValue, waitForSec, fireParticle,
                 holds(child, "child", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  void CookFoodItem(library::IOEatable& food);
  Ref<library::IOEatable> Food() const { return child; }

  Vec3 foodPlacedPos{0};
  float cookedRGBValue = 0.5F;  // the grey at which it is done
  float waitForSec = 0.05F;     // between one shade and the next
  Ref<ParticleSystem> fireParticle;

 private:
  Routine StartCooking(Ref<SpriteRenderer> foodSprite);

  Ref<library::IOEatable> child;
  RoutineHandle cooking;
  bool hasCooked = false;
};

/// A wood-fired oven: garden fruit put in bakes for a while and takes on its baked picture, and a log thrown in burns
/// away in a puff of smoke.
class IOBrickOven : public core::IObject {
  LUMO_COMPONENT(IOBrickOven, core::IObject, localY, localZ, smokeParticle, sizzleSound,
                 holds(GetNode, "children", Offered))

 public:
  static constexpr float kBakingTime = 5;  // seconds

  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  int Baking() const { return static_cast<int>(child.size()); }

  float localY = 0;
  float localZ = -0.1F;
  Ref<ParticleSystem> smokeParticle;
  Sound sizzleSound;

 private:
  Routine StartOven(Ref<core::IObject> food);
  void Restack();

  std::vector<RoutineHandle> bakes;
  std::vector<Ref<core::IObject>> child;  // in order of arrival
};

/// Fuel for the brick oven, which is all it can be let go onto.
class IOWoodLog : public core::IOSimple {
  LUMO_COMPONENT(IOWoodLog, core::IOSimple)

 public:
  void Init() override;
};

/// A grill oven: a food that has a cooked form is lowered on the grill, a ding sounds, and it comes out cooked.
class IEOven_Princess : public core::IEGroundSurface {
  LUMO_COMPONENT(IEOven_Princess, core::IEGroundSurface, grill)

 public:
  static constexpr int kGrillSteps = 23;
  static constexpr float kGrillStep = 0.1F;  // along y

  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  /// What was in it comes back where it was, without baking again.
  void OnSlotRestored(const SlotInfo& slot, core::IObject& thing) override;

  bool HandleInteractee(core::IObject& interactee);
  Ref<core::IObject> objectPresent() const { return iObject; }
  static float CheckAscOrDesc(bool down) { return down ? -kGrillStep : kGrillStep; }

  Ref<Node> grill;

 protected:
  Routine SetGrillPosition(bool down, Ref<Node> grillNode);
  Routine FadeOut(float duration, Ref<core::IObject> food);

  Ref<ParticleSystem> psPoof;
  Ref<core::IObject> plate;  // the plate that the oven serves on
  Ref<core::IObject> iObject;
  Sound dingSound;
  float placementRange = 1;
};

/// The apartment's oven: every food put in gets flames of its own and moves the oven door on by one.
class Oven_Apartment : public IEOven_Princess {
  LUMO_COMPONENT(Oven_Apartment, IEOven_Princess, anim, cookedsound, ovendoor)

 public:
  static constexpr float kFlamesAfter = 2;  // seconds that the flames last once their food has left

  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  /// The flames on each food in it.
  int Flames() const;

  Ref<Animator> anim;  // the flames, copied for each food
  Sound cookedsound;
  Ref<library::IOAnimatedDoor> ovendoor;

 private:
  Routine ChangeDoorState();

  Ref<library::IOEatable> cookedfood;
  std::map<int, Ref<Node>> flames;  // by the food's instance
  Sound sound;
  RoutineHandle door;
};

}  // namespace lumo::kitchen
