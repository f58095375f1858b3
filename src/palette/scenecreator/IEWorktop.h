#pragma once

#include "core/entities/WorksInCreateMode.h"
#include "core/surfaces/IEGroundSurface.h"

namespace lumo::palette {

/// A shelf that also takes things while the room is being decorated, so that a table can be laid from the drawer.
class IEWorktop : public core::IEGroundSurface, public core::WorksInCreateMode {
  LUMO_COMPONENT(IEWorktop, core::IEGroundSurface)
};

}  // namespace lumo::palette
