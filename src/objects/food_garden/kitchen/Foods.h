#pragma once

#include <map>

#include "core/entities/IOSimple.h"
#include "objects/library/food/IOEatableItem.h"

namespace lumo {
class Animator;
class Collider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::library {
class IOPath;
}

namespace lumo::kitchen {

/// A food that merges with others by a merge id of its own, whatever its data says.
template <core::ID::MergeID kMerge>
class FamilyFood : public library::IOEatableItem {
 public:
  void Init() override {
    IOEatableItem::Init();
    MergeId = kMerge;
  }
};

// The foods of the family, one a merge id.
#define LUMO_FAMILY_FOOD(Class, Merge)                        \
  class Class : public FamilyFood<core::ID::MergeID::Merge> { \
    LUMO_COMPONENT(Class, library::IOEatableItem)             \
  };
LUMO_FAMILY_FOOD(IOBurger, BURGER)
LUMO_FAMILY_FOOD(IOCapsicum, CAPSICUM)
LUMO_FAMILY_FOOD(IOCheese, CHEESE)
LUMO_FAMILY_FOOD(IOCorn, CORN)
LUMO_FAMILY_FOOD(IOChocoChips, CHOCOCHIPS)
LUMO_FAMILY_FOOD(IOEgg, EGG)
LUMO_FAMILY_FOOD(IOMeat, MEAT)
LUMO_FAMILY_FOOD(IOMilk, MILK)
LUMO_FAMILY_FOOD(IO_Ice, ICE)
LUMO_FAMILY_FOOD(IOPotato, POTATO)
LUMO_FAMILY_FOOD(IORiceGrain, RICE_GRAIN)
LUMO_FAMILY_FOOD(IOStrawberry, STRAWBERRY)
LUMO_FAMILY_FOOD(IOTomato, TOMATO)
LUMO_FAMILY_FOOD(IOGrapes, GRAPES)
LUMO_FAMILY_FOOD(IOSauce, SAUCE)
LUMO_FAMILY_FOOD(IOOrange, ORANGE)
LUMO_FAMILY_FOOD(IOApple, APPLE)
LUMO_FAMILY_FOOD(IOOnion, ONION)
#undef LUMO_FAMILY_FOOD

/// A fruit of a kind of its own, which lies wherever it falls.
class Apple : public library::IOEatable {
  LUMO_COMPONENT(Apple, library::IOEatable)

 public:
  void Init() override { id = core::ID::APPLE; }
};

class Banana : public library::IOEatable {
  LUMO_COMPONENT(Banana, library::IOEatable)

 public:
  void Init() override { id = core::ID::BANANA; }
};

/// Can be let go onto an apple, for a room's combination of the two.
class PineApple : public library::IOEatable {
  LUMO_COMPONENT(PineApple, library::IOEatable)

 public:
  void Init() override;
};

/// A food of any kind, which also stands on shelves and belts.
class IOFood : public library::IOEatable {
  LUMO_COMPONENT(IOFood, library::IOEatable, color, color1)

 public:
  void Init() override;
  void SetStatic(bool status);

  Color color = kWhite;
  Color color1 = kWhite;
};

/// Bursts open at a tap and leaves its food in its place.
class IOPackets : public core::IOSimple {
  LUMO_COMPONENT(IOPackets, core::IOSimple, packetfood, poof, objectToSpawn, packetsound)

 public:
  static constexpr float kOpenTime = 0.2F;  // seconds

  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Template<library::IOEatable> packetfood;
  Ref<ParticleSystem> poof;
  Template<core::IObject> objectToSpawn;
  Sound packetsound;

 private:
  Routine Instantiatedfood();

  Ref<library::IOEatable> instantiatedfood;
  Ref<SpriteRenderer> packet;
  Ref<Collider> coll;
  Sound sound;
  bool opened = false;
};

/// Cracks when the child drops it on the floor or against a wall, and is gone a moment later.
class Egg : public core::IOSimple {
  LUMO_COMPONENT(Egg, core::IOSimple, animator)

 public:
  static constexpr float kCrackTime = 3;  // seconds

  bool OnHandleInteractor(IEntity& interactor) override;
  bool IsCracking() const { return cracking; }

  Ref<Animator> animator;

 private:
  Routine EggCrack();
  bool cracking = false;
};

/// A salt or pepper shaker, which shakes while it is carried.
class IOSaltPepper : public core::IOSimple {
  LUMO_COMPONENT(IOSaltPepper, core::IOSimple)

 public:
  void Init() override;
  Ref<core::IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  void OnReleased() override;

 private:
  Ref<Animator> animator;
};

/// The wash tub: a garden fruit that rides through its water comes out clean, and lands where the ride ends.
class EatablesWashTub : public core::IObject {
  LUMO_COMPONENT(EatablesWashTub, core::IObject, path, block, value)

 public:
  void Init() override;

  void OnOnPathStarted(core::IObject& rider);
  void OnPathFollowing(float progress, core::IObject& rider);
  void OnOnPathCompleted(core::IObject& rider);

  Ref<library::IOPath> path;
  Template<> block;    // the water in front of what rides
  float value = 0.6F;  // the share of the ride after which a fruit is clean
  bool washed = false;

 private:
  struct WaterObject {
    Ref<Node> waterLayer;
    bool washed = false;
  };
  std::map<int, WaterObject> blockDictionary;  // by rider
};

}  // namespace lumo::kitchen
