#pragma once

#include "core/entities/IObject.h"

namespace lumo::islands {

/// Whether anything that can be carried lies directly on the holder. What lies on that, in turn, does not count.
bool IsOccupied(const core::IEntity& holder);

/// Takes the object and glides it to the point, or its rest point there if it has one.
void PlaceAtHoldPoint(core::IEntity& holder, core::IObject& object, Vec3 holdPoint);

}  // namespace lumo::islands
