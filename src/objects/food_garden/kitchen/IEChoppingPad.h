#pragma once

#include "core/entities/IEntity.h"

namespace lumo::kitchen {

/// A board for one food, which can be cut while it lies there.
class IEChoppingPad : public core::IEntity {
  LUMO_COMPONENT(IEChoppingPad, core::IEntity, baseline, delay, holds(GetNode, "children"))

 public:
  void Init() override { id = core::ID::CHOPPING_PAD; }
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildAttached(IEntity& child) override;
  void OnChildRemoved(IEntity& child) override;

  bool IsOccupied() const { return !HeldObjects().empty(); }

  Vec3 baseline{0};
  float delay = 0.5F;  // seconds in which a fresh cut piece is out of the knife's reach
};

}  // namespace lumo::kitchen
