/*
 * Sets up three containers that differ in id and release filter, each building on IOBasket::Init.
 */
#include "objects/library/containers/IOBasket.h"

#include "engine/scene/Define.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(IOBasket);
LUMO_DEFINE(IOHolder);
LUMO_DEFINE(IOShelf);

void IOBasket::Init() {
  id = ID::BASKET;
  onReleaseFilter.AddInteractors({ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND, ID::BOUNDARIES,
                                  ID::SIMPLE, ID::GAP, ID::BASKET, ID::CONVEYOR_BELT});
}

void IOBasket::RemoveChildren() {
  // The list is emptied first, because OnChildRemoved erases from Child and would disturb a loop
  // over it.
  for (const Ref<IObject>& held : std::exchange(Child, {})) {
    if (held) held->DestroySceneObject();
  }
}

void IOHolder::Init() {
  IOBasket::Init();
  // Has to follow the base call, which sets the id to BASKET.
  id = ID::HOLDER;
}

void IOShelf::Init() {
  IOBasket::Init();
  onReleaseFilter.RemoveInteractors({ID::WALL, ID::GROUNDSURFACE, ID::GAP});
}

}  // namespace lumo::library
