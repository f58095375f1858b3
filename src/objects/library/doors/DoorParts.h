#pragma once

#include <vector>

#include "core/entities/IObject.h"

namespace lumo::library {

// What doors and lids of every sort have in common.

constexpr int kClosed = 0;
constexpr int kOpen = 1;

/// Keeps a copy of the door's present touch shape, as that of the closed door.
Collider& KeepClosedShape(const core::IObject& door);

/// Gives the door the touch shape of that state. Without one, it keeps the shape that it has.
void TakeShape(const core::IObject& door, int state, const Ref<Collider>& closed, const Ref<Collider>& open);

/// Shows the look of that state and hides the others.
void ShowOnly(const std::vector<Ref<Node>>& looks, int state);

/// Switches the colliders of a compartment and of the things in it. Answers whether there were any things.
bool SetReachable(Node& slot, bool isReachable);

/// Drops the object to the door's bottom edge, in front of it. False for one that is lower than that already.
bool DropInFront(const core::IObject& door, core::IObject& object);

/// Watches a door's state from step to step, whoever changes it.
class DoorSwing {
 public:
  /// Answers whether the state is a new one.
  bool Notice(int currentState);

  /// Whether the door has had the time to close, or to open.
  bool IsOver(float closeDuration, float openDuration) const;

 private:
  int state = -1;
  float since = 0;  // game time
};

}  // namespace lumo::library
