#pragma once

#include "core/surfaces/IEWall.h"

namespace lumo::library {

/// A wall seen at a slant: things fall to the sloping line where it meets the floor.
class SideWall : public core::IEWall {
  LUMO_COMPONENT(SideWall, core::IEWall, p1, p2, yDown, limit)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;

  Ref<Node> p1;     // the line's upper end
  Ref<Node> p2;     // its lower end
  float yDown = 0;  // how far below the line things land
  float limit = 0;  // but never below this height
};

/// A partition with floor on both sides: it pushes things clear of its line.
class SideWallBothSides : public SideWall {
  LUMO_COMPONENT(SideWallBothSides, SideWall)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;

 private:
  float LineXAt(float y) const;
};

}  // namespace lumo::library
