/*
 * Holds only the component's definition; the behaviour is inline in the header.
 */
#include "shell/TapOnlyObject.h"

#include "engine/scene/Define.h"

namespace lumo::shell {

LUMO_DEFINE(TapOnlyObject);

}  // namespace lumo::shell
