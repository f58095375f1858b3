#pragma once

#include <functional>
#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/render/Sprite.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::garden {

class IOSeed;

/// A garden bed: dug with the shovel, it takes one seed, and the ground closes over it once it sprouts.
class IOHarvestField : public core::IObject {
  LUMO_COMPONENT(IOHarvestField, core::IObject, harvestState, holds(seed, "child", Offered))

 public:
  static constexpr float kDiggingTime = 0.5F;  // seconds of shovel contact
  static constexpr float kRemoveDelay = 1;     // seconds until a seed that left is gone

  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  /// One frame of digging; `onDug` runs on the frame the digging is done.
  void HarvestField(const std::function<void()>& onDug);
  void ResetHarvestField() { harvestingTime = 0; }
  /// One frame of watering.
  void StartGrowing();
  void UpdateState();

  bool IsDug() const { return currentState == 1; }
  Ref<IOSeed> Seed() const { return seed; }

  std::vector<Sprite> harvestState;  // covered, then dug

 private:
  Routine StartHarvesting();

  Ref<SpriteRenderer> renderer;
  Ref<IOSeed> seed;
  int currentState = 0;
  float harvestingTime = 0;  // seconds
};

/// A seed in a garden bed: watered, it grows in squash-and-spring steps until blossoms come out at fixed points.
/// When the child has taken them all, it shrinks away.
class IOSeed : public core::IOSimple {
  LUMO_COMPONENT(IOSeed, core::IOSimple, growthStates, bloomPos, haveMultiFruits, flower, flowers)

 public:
  void Init() override;
  void IUpdate() override;
  void OnChildRemoved(IEntity& child) override;

  /// One frame of watering.
  void WateringSeed();

  int CurrentState() const { return currentState; }
  int Stages() const { return static_cast<int>(growthStates.size()); }
  bool HasBloomed() const { return flowerBloomed; }
  /// The blossoms that are still on it.
  int Hanging() const;

  std::vector<Sprite> growthStates;
  std::vector<Ref<Node>> bloomPos;
  bool haveMultiFruits = false;  // a template for each point, else `flower` for all
  Template<core::IObject> flower;
  std::vector<Template<core::IObject>> flowers;

 private:
  Routine GrowPlantToNextStage();
  Routine BloomSeed();
  std::vector<Ref<core::IObject>> SpawnObject();
  void Wither();

  Ref<SpriteRenderer> spriteRenderer;
  int currentState = 0;
  RoutineHandle growing;
  bool isGrowing = false;
  float wateringTime = 0;  // seconds
  float nextGrowthTime = 1.5F;
  bool flowerBloomed = false;
  bool withering = false;
  std::vector<Ref<core::IObject>> fruitsSpawned;
};

}  // namespace lumo::garden
