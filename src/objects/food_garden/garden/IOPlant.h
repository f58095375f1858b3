#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/render/Sprite.h"
#include "objects/food_garden/garden/Farming.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::garden {

/// A plant in a farm bed. Watering takes it through its stages, one picture each, and then it bears its fruit at fixed
/// points; when all of it has been taken, it shrinks away and leaves its bed.
class IOPlant : public core::IOSimple, public IGrowable {
  LUMO_COMPONENT(IOPlant, core::IOSimple, flowers, outputPos, growthStateSprites, saved(currentState, "CurrentState"))

 public:
  static constexpr float kPopInterval = 0.425F;  // seconds between one fruit's pop-in and the next

  void Init() override;
  void IUpdate() override;
  void OnChildRemoved(IEntity& child) override;
  void OnRestored() override;
  /// Back in its bed at a visit, it grows on by a stage, or bears afresh.
  void ResumeInBed();

  bool GrowthStarted() const override { return isGrowthStarted; }
  bool GrowthCompleted() const override { return isGrowthComplete; }
  std::vector<Ref<core::IObject>> GetEatableOutput() override;
  void Grow() override;

  int CurrentState() const { return currentState; }
  int Stages() const { return static_cast<int>(growthStateSprites.size()); }
  /// The fruit that still hangs on it.
  int Hanging() const;

  std::vector<Template<core::IObject>> flowers;  // what it bears, taken in turn for its points
  std::vector<Ref<Node>> outputPos;              // where it bears them
  std::vector<Sprite> growthStateSprites;

 protected:
  virtual void GrowToNextStage();
  virtual std::vector<Ref<core::IObject>> SpawnEatablesOnGrow();
  /// The lowest and highest stage counter that a saved record may hold.
  virtual int LowestState() const { return 0; }
  virtual int HighestState() const { return Stages(); }

  void ShowStage(int index);
  void Bounce();
  /// Shrinks away and leaves its bed.
  void Wither();

  Ref<SpriteRenderer> plantRenderer;
  int currentState = 0;  // a fruit plant: stages shown so far; a root plant: the stage shown, -1 for none
  std::vector<Ref<core::IObject>> fruits;
  bool isGrowthComplete = false;
  bool isGrowthStarted = false;

 private:
  Routine ScaleEatablesOnSpawn(std::vector<Ref<core::IObject>> pieces);
  bool Hangs(const core::IObject& piece) const;

  float growthTime = 0;  // seconds of watering
  float nextGrowthTime = 2;
  RoutineHandle scaling;
  RoutineHandle popping;
  bool withering = false;
};

/// A plant that grows one vegetable in the ground: once complete, a touch pulls it out under the finger.
class IORootPlant : public IOPlant {
  LUMO_COMPONENT(IORootPlant, IOPlant)

 public:
  void Init() override;
  Ref<core::IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  std::vector<Ref<core::IObject>> GetEatableOutput() override;

 protected:
  void GrowToNextStage() override;
  std::vector<Ref<core::IObject>> SpawnEatablesOnGrow() override;
  int LowestState() const override { return -1; }
  int HighestState() const override { return Stages() - 1; }
};

}  // namespace lumo::garden
