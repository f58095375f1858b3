#pragma once

#include "core/entities/IEntity.h"

namespace lumo::core {

/// A machine's place for one glass.
class IEMugHolder : public IEntity {
  LUMO_COMPONENT(IEMugHolder, IEntity, holdPoint, holds(GetNode, "IOGlass", Offered))

 public:
  void Init() override { id = ID::MUG_HOLDER; }
  bool OnHandleInteractee(IObject& interactee) override;
  virtual bool IsOccupied() const { return !HeldObjects().empty(); }

  /// Whether a glass can be put in or taken out.
  void EnableColliders(bool status);

  /// Fills the glass from the liquid source on or above `juice`; without one, from the source in this machine.
  void FillGlass(const Ref<Node>& juice = nullptr);

  Vec3 holdPoint{0};
};

}  // namespace lumo::core
