#pragma once

#include <vector>

#include "core/entities/IOSimple.h"

namespace lumo {
class Collider;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::apartment {

/// A fish for the tank.
class IOFishes : public core::IOSimple {
  LUMO_COMPONENT(IOFishes, IOSimple, speedLimit, isLeftFaced, timeLimit)

 public:
  void Init() override;

  float speedLimit = 0.5F;  // of the way across a second, over two
  bool isLeftFaced = false;
  float timeLimit = 0;
};

/// An aquarium. Each fish let go in it swims from end to end at the height it was dropped, resting a while before it
/// turns. It keeps its fish.
class IOFishTank : public core::IObject {
  LUMO_COMPONENT(IOFishTank, IObject, localZ, areaLimit, waterSprites, ChangeColor, StartAnimation, StopAnimation,
                 holds(GetNode, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& child) override;

  void StartFloating(core::IObject& fish);
  Routine Float(Ref<core::IObject> fish);

  // For controls.
  void ChangeColor(Color color);
  void StartAnimation() const;
  void StopAnimation() const;

  std::vector<Ref<core::IObject>> child;
  std::vector<RoutineHandle> swims;  // by fish
  float localZ = -0.1F;
  Ref<Collider> areaLimit;
  float leftLimit = 0;
  float rightlimit = 0;
  std::vector<Ref<SpriteRenderer>> waterSprites;

 private:
  void PlayOnFish(std::string_view state) const;
};

}  // namespace lumo::apartment
