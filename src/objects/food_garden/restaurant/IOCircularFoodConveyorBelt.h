#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "objects/library/movers/Riders.h"

namespace lumo {
class BezierPath;
}

namespace lumo::library {
class IOEatable;
}

namespace lumo::restaurant {

/// A belt that carries foods round and round. It fills itself from its list whenever it has been emptied; what the
/// child puts on it rides along too, and is still on it next time, while its own fill is made anew at each visit.
class IOCircularFoodConveyorBelt : public core::IObject {
  LUMO_COMPONENT(IOCircularFoodConveyorBelt, core::IObject, content, stock, spawnPos, pathToFollow, followSpeed,
                 foodList, rideSound, holds(content, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& removed) override { riders.Remove(removed); }

  /// The foods on it that are not hidden or on their way out.
  int Carried() const;

  Ref<Node> content;   // what the child put on it
  Ref<Node> stock;     // its own fill
  Ref<Node> spawnPos;  // where its fill appears; its depth is that of all that rides
  Ref<BezierPath> pathToFollow;
  float followSpeed = 1;  // units a second
  std::vector<Template<library::IOEatable>> foodList;
  Sound rideSound;  // as a food joins it

 private:
  Routine KeepFilled();
  void SpawnEatableObject(const Template<library::IOEatable>& food);
  Routine Ride(Ref<core::IObject> food);
  float RideDepth() const;

  library::Riders riders;
};

}  // namespace lumo::restaurant
