#pragma once

#include <vector>

#include "core/entities/IObject.h"

namespace lumo::library {

/// A place where nothing may be left: what is dropped there goes to the nearest of its safe points.
class IOGap : public core::IObject {
  LUMO_COMPONENT(IOGap, core::IObject, SafePoints)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;

 private:
  /// Where the object would stand on that point.
  Vec3 MoveToNearestSafePoint(const core::IObject& object) const;

  std::vector<Ref<Node>> SafePoints;
};

}  // namespace lumo::library
