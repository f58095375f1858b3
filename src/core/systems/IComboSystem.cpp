/*
 * Looks up two entities by their templates in the room's list and replaces them with the prepared
 * object.
 */
#include "core/systems/IComboSystem.h"

#include "core/systems/InteractiveSystem.h"
#include "core/systems/TrashSystem.h"
#include "engine/scene/Define.h"

namespace lumo::core {

LUMO_DEFINE(IComboSystem);

bool IComboSystem::HandleCombination(IEntity& interactee, IEntity& interactor) {
  const auto setup = std::ranges::find_if(combinations, [&](const IComboSetup& each) {
    // Both pairs are put in order first, so an entry for A and B also matches B dropped on A.
    return std::minmax(each.interactee.Guid(), each.interactor.Guid()) ==
           std::minmax(interactee.templateGuid, interactor.templateGuid);
  });
  if (setup == combinations.end() || !setup->preparedObj) return false;

  IObject& result = interactor.Spawn(setup->preparedObj, interactor.Position());
  result.belongsToChild = true;
  // Place and parent are read from the interactor before it is dumped below.
  if (interactor.parent) result.SetParent(interactor.parent);
  for (const IEntity* used : {&interactee, &interactor}) {
    if (const Ref<IObject> object = used->As<IObject>()) result.iSystem->Trash->Dump(*object);
  }
  return true;
}

}  // namespace lumo::core
