#pragma once

#include <vector>

#include "core/surfaces/IEWall.h"

namespace lumo::core {
class IETableTop;
}

namespace lumo::restaurant {

/// A dining table: its table tops keep what is put on them, and what is let go low against its front comes to its foot.
class IETable : public core::IEWall {
  LUMO_COMPONENT(IETable, core::IEWall, tableHalf, parts(GetNode, "children"))

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;

  /// Its table tops, in the order they are found.
  std::vector<Ref<core::IETableTop>> TableTops() const;

  float tableHalf = 1;  // above its origin, how high a thing's foot may be to count as standing in front of it
};

}  // namespace lumo::restaurant
