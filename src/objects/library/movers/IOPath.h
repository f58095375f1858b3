#pragma once

#include "core/entities/IOSimple.h"
#include "engine/system/Event.h"
#include "objects/library/movers/Riders.h"

namespace lumo {
class BezierPath;
}

namespace lumo::library {

/// Moves what is dropped on it along a curve, and leaves it at the end.
class IOPath : public core::IObject {
  LUMO_COMPONENT(IOPath, core::IObject, pathCurve, speedLimit, animator, followFromStart,
                 holds(GetNode, "children", Offered))

 public:
  void Init() override { id = core::ID::PATH_FOLLOWER; }
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& removed) override { child.Remove(removed); }

  Event<core::IObject&> OnPathStarted;
  Event<float, core::IObject&> OnPathFollowing;  // with the share travelled; only when `followFromStart`
  Event<core::IObject&> OnPathCompleted;

 protected:
  Ref<BezierPath> pathCurve;
  float speedLimit = 0;  // units a second
  Ref<Animator> animator;
  bool followFromStart = false;  // else it travels on from where it lies

 private:
  Routine FollowPath(Ref<core::IObject> rider);
  Routine FollowPathFromStart(Ref<core::IObject> rider);
  void SetOff(core::IObject& rider, std::string_view state) const;

  Riders child;
};

/// A toy that paths take; plain things pass them by.
class IOPathRider : public core::IOSimple {
  LUMO_COMPONENT(IOPathRider, core::IOSimple)

 public:
  void Init() override;
};

}  // namespace lumo::library
