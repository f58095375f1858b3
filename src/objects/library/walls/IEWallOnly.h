#pragma once

#include "core/surfaces/IEWall.h"

namespace lumo::library {

/// A strip where nothing may hang: it lifts wall-mounted things onto its top edge.
class IEWallOnly : public core::IEWall {
  LUMO_COMPONENT(IEWallOnly, core::IEWall)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;
};

}  // namespace lumo::library
