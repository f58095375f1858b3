/*
 * Registers the component, whose behaviour all comes from IOSimpleTap.
 */
#include "objects/library/lights/IOBlinking_Lights.h"

#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(IOBlinking_Lights);

}  // namespace lumo::library
