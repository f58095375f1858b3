#pragma once

#include "core/entities/IObject.h"

namespace lumo::library {

/// A pillar or screen that stands out from the wall: what is let go on it falls to its foot, in front of it.
class IOBlockWall : public core::IObject {
  LUMO_COMPONENT(IOBlockWall, core::IObject, baseLine, EnableColliders)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void EnableColliders() { ToggleAllColliders(true); }

  float baseLine = -4;  // from its position to where things land
};

}  // namespace lumo::library
