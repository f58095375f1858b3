#pragma once

#include <vector>

#include "core/entities/IObject.h"

namespace lumo::minigames {
class PathPlacer;
}

namespace lumo::terminal {

/// The baggage carousel: bags put on it go round its closed path, from point to point, until they are taken off.
class IOCircularConveyorBelt : public core::IObject {
  LUMO_COMPONENT(IOCircularConveyorBelt, core::IObject, pathPlacer, beltSpeed, contents, holds(contents, "children"))

 public:
  void Init() override;
  void IUpdate() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& child) override;
  /// A bag that came back rides on from the point nearest to it.
  void OnSlotRestored(const SlotInfo& slot, core::IObject& thing) override;

  /// The index of the point nearest the object, within 100 units; else the one found last.
  int GetCurrentPositionIndex(const core::IObject& thing);

  const std::vector<Vec3>& Points() const { return points; }
  const std::vector<Ref<core::IObject>>& Riders() const { return list; }
  int TargetOf(const core::IObject& thing) const;

  Ref<minigames::PathPlacer> pathPlacer;
  float beltSpeed = 0.7F;  // of the way to the next point, each frame
  Ref<Node> contents;

 private:
  void AddIObject(core::IObject& thing, int index, Vec2 offset);
  /// Forgets riders that are destroyed or lie elsewhere now.
  void DropGone();

  std::vector<Vec3> points;
  std::vector<Ref<core::IObject>> list;
  std::vector<int> curveIndex;  // the point each bag heads for
  std::vector<Vec2> beltPoint;  // each bag's rest point, so that it rather than the bag's origin follows the path
  int current = 0;
};

}  // namespace lumo::terminal
