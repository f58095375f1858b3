/*
 * Registers the component, whose two forwarding methods are inline in the header.
 */
#include "shell/screens/AnimationEventsDelegate.h"

#include "engine/scene/Define.h"

namespace lumo::shell {

LUMO_DEFINE(AnimationEventsDelegate);

}  // namespace lumo::shell
