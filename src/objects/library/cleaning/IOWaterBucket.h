/*
 * A bucket that asks its slot whether it is full each time, instead of keeping a flag that could
 * fall out of step.
 */
#pragma once

#include "core/entities/IObject.h"

namespace lumo::library {

/// Holds one sponge.
class IOWaterBucket : public core::IObject {
  LUMO_COMPONENT(IOWaterBucket, core::IObject, slots, holds(slots, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  bool IsChild() const { return !HeldObjects(slots).empty(); }

 private:
  Ref<Node> slots;
};

}  // namespace lumo::library
