/*
 * Starts with its collider off, and takes in a dumped object by parenting, hiding and listing it,
 * unless the object's OnDump answers true.
 */
#include "core/systems/TrashSystem.h"

#include "core/entities/IObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::core {

LUMO_DEFINE(TrashSystem);

void TrashSystem::Init() { MainCollider().SetEnabled(false); }

void TrashSystem::Dump(IObject& object) {
  if (object.OnDump()) return;
  object.SetParent(this);
  object.GetNode().SetActive(false);
  list.emplace_back(object);
}

}  // namespace lumo::core
