#pragma once

#include "core/surfaces/IEGround.h"

namespace lumo::library {

/// A ramp: from the left, an edge that things fall off, a flat part, and a slope.
class IEInclinedShelf : public core::IEGround {
  LUMO_COMPONENT(IEInclinedShelf, core::IEGround, p1, p2, limit, dropPosition, yDown)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;

  Ref<Node> p1;            // the slope's upper end
  Ref<Node> p2;            // its lower end
  Ref<Node> limit;         // the edge
  Ref<Node> dropPosition;  // things beyond the edge fall to its height
  float yDown = 0;         // how far below the slope things stand
};

/// A raised floor that keeps whatever is stood on it.
class IEGroundForAll : public core::IEGround {
  LUMO_COMPONENT(IEGroundForAll, core::IEGround)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;
};

}  // namespace lumo::library
