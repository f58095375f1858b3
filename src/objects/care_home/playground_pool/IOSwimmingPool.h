#pragma once

#include <utility>
#include <vector>

#include "core/entities/IObject.h"

namespace lumo::care_home {

/// A basin of water. What is let go within its width bobs at its water line, more in the middle than at the sides;
/// a bather stands in it without legs; what it does not take is set down in front of it. Its origin is the middle of
/// its box.
class IOSwimmingPool : public core::IObject {
  LUMO_COMPONENT(IOSwimmingPool, IObject, localZ, localY, disableLegs, holds(GetNode, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  bool OnObstructInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  /// Whether it floats here now.
  bool IsFloating(const IObject& floater) const;

  float localZ = -0.1F;     // the depth of every floater, in front of the back of the basin
  float localY = 0;         // the water line about which they bob, each at its own water point
  bool disableLegs = true;  // a bather's legs are under water

 private:
  void StartBobbing(IObject& floater);
  Routine Bob(Ref<IObject> floater);
  void ShowLegs(IEntity& bather, bool shown) const;
  void Forget(const IEntity& floater);

  float amplitude = 0;  // the bob of every floater, set by the one that came last
  float halfPoolWidth = 0;
  std::vector<std::pair<Ref<IObject>, RoutineHandle>> swimmers;
};

}  // namespace lumo::care_home
