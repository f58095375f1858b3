#pragma once

#include "engine/scene/Node.h"

namespace lumo::core {
class InteractiveSystem;
}

namespace lumo::services {

/// Has every interactive object on the node or below it join the hub, so that it receives touches. What was hidden
/// when the room was built has never joined it.
void JoinHub(Node& node, const Ref<core::InteractiveSystem>& hub);

}  // namespace lumo::services
