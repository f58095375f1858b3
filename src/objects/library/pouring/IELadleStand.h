#pragma once

#include <vector>

#include "core/entities/IEntity.h"

namespace lumo::library {

/// A tool that hangs on a ladle stand.
class HoldableLadle {
 public:
  virtual ~HoldableLadle() = default;

  /// Back to how it hangs, and empty.
  virtual void SetStartRotation() = 0;
};

/// The point by which a stand hangs a tool.
class HoldPoint : public Component {
  LUMO_COMPONENT(HoldPoint, Component, holdPoint)

 public:
  Vec2 holdPoint{0};
};

/// A rail with one hook for each tool.
class IELadleStand : public core::IEntity {
  LUMO_COMPONENT(IELadleStand, core::IEntity, slots, holds(GetNode, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  /// Leaves `slot` at the first free hook, or past the last one.
  bool IsSlotAvailable();

  /// Swings a tool that hangs on a stand up into the pose in which it is used.
  static void LiftOffHook(core::IObject& tool);

  std::vector<Vec3> slots;
  std::vector<Ref<HoldableLadle>> ladles;  // by slot
  int slot = 0;
};

}  // namespace lumo::library
