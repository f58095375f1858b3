#pragma once

#include "core/surfaces/IEGroundSurface.h"
#include "objects/library/wrappers/IOWrapper.h"

namespace lumo::palette {

/// A shelf that also takes things while the room is being decorated, so that a table can be laid from the drawer.
class IEWorktop : public core::IEGroundSurface, public library::WorksInCreateMode {
  LUMO_COMPONENT(IEWorktop, core::IEGroundSurface)
};

}  // namespace lumo::palette
