/*
 * Sets the hub on each entity in the node's subtree, searching with Search::All because hidden
 * ones may not have joined.
 */
#include "objects/town_services/ServiceParts.h"

#include "core/entities/IEntity.h"
#include "core/systems/InteractiveSystem.h"

namespace lumo::services {

void JoinHub(Node& node, const Ref<core::InteractiveSystem>& hub) {
  for (const Ref<core::IEntity>& entity : node.GetAllInChildren<core::IEntity>(Search::All)) entity->SetISystem(hub);
}

}  // namespace lumo::services
