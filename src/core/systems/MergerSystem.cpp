/*
 * Looks up two entities' merge ids in a table asset and, where a row matches, spawns that row's
 * dish and puts both entities away.
 */
#include "core/systems/MergerSystem.h"

#include "engine/scene/Define.h"

namespace lumo::core {

LUMO_DEFINE(MergerScriptable);
LUMO_DEFINE(MergerSystem);

Ref<IEntity> MergerSystem::OnMergerSystem(IEntity& interactee, IEntity& interactor) {
  if (!mergerDataAsset) return nullptr;
  const std::vector<MergeItems>& table = mergerDataAsset->mergerItems;
  const auto merge = std::ranges::find_if(table, [&](const MergeItems& each) {
    // Each pair is sorted before the comparison, so a row of A and B also fits an interactee B
    // with an interactor A.
    return std::minmax(each.A, each.B) == std::minmax(interactee.MergeId, interactor.MergeId);
  });
  if (merge == table.end() || !merge->path) return nullptr;

  IObject& dish = interactor.Spawn(merge->path, interactor.Position());
  for (IEntity* used : {&interactee, &interactor}) {
    // Its holder must not go on keeping a place for it.
    used->SetParent(nullptr);
    used->GetNode().SetActive(false);
  }
  return dish;
}

}  // namespace lumo::core
