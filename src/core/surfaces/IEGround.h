#pragma once

#include "core/surfaces/IEGroundSurface.h"

namespace lumo::core {

/// An area seen from above: things stay where they are put, and the higher they stand the farther back they are.
class IEGround : public IEGroundSurface {
  LUMO_COMPONENT(IEGround, IEGroundSurface, width, height, depth)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  bool OnHandleInteracteeFromTop(IObject& interactee, Vec2 raycastPoint) override;

  /// The depth at the front edge.
  float StartZ() const { return Position().z - depth; }

  /// The depth of something whose bottom edge is at that height.
  float GetZOrder(float bottom) const;

  // The size of its box. With a width of 0 the box stays as it was drawn.
  float width = 50;
  float height = 50;
  float depth = 50;  // from the front edge to the back edge, which lies at its own z

 protected:
  void SortByHeight(IObject& object) const;
};

}  // namespace lumo::core
