/*
 * Registers the throwaway component, whose one override names Nobody as its keeper.
 */
#include "objects/library/wrappers/DestroyableObjects.h"

#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(DestroyableObjects);

}  // namespace lumo::library
