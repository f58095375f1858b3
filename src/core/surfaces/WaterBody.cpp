/*
 * Derives a sunken object's depth from its floor depth by a clamped remap.
 */
#include "core/surfaces/WaterBody.h"

#include "core/Utilities.h"
#include "engine/scene/Define.h"

namespace lumo::core {

LUMO_DEFINE(WaterBody);

float WaterBody::SunkenZ(float z) const {
  const float own = Position().z;
  return RemapValueClamped(own, -depth, own + depth, own + 2, z);
}

}  // namespace lumo::core
