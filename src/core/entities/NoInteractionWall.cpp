/*
 * Defines the component for a wall that accepts taps and refuses hovers.
 */
#include "core/entities/NoInteractionWall.h"

#include "engine/scene/Define.h"

namespace lumo::core {

LUMO_DEFINE(NoInteractionWall);

}  // namespace lumo::core
