/*
 * Holds the component definition of the abstract base whose Init the services implement.
 */
#include "platform/Module.h"

#include "engine/scene/Define.h"

namespace lumo::platform {

LUMO_DEFINE(Module);

}  // namespace lumo::platform
