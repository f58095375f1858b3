/*
 * Defines a group that adds only its own id to IEntity.
 */
#include "core/surfaces/ChildrenSerializer.h"

#include "engine/scene/Define.h"

namespace lumo::core {

LUMO_DEFINE(ChildrenSerializer);

}  // namespace lumo::core
