/*
 * LetFall tries just the walls and grounds among the object's interactors and ends at the main
 * ground, while LetLoose goes through the ordinary release.
 */
#include "core/surfaces/LetFall.h"

#include "core/surfaces/IEMainGround.h"
#include "core/systems/InteractiveSystem.h"

namespace lumo::core {

void LetFall(IObject& object) {
  object.SetParent(nullptr);
  for (const Ref<IEntity>& entity : object.GetCastedInteractors()) {
    if ((entity->id == ID::WALL || entity->id == ID::GROUND) && object.SettleOn(*entity)) return;
  }
  object.iSystem->mainGround->OnHandleInteractee(object);
}

void LetLoose(IObject& object) {
  object.SetParent(nullptr);
  object.OnReleased();
}

}  // namespace lumo::core
