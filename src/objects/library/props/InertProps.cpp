/*
 * Types without behaviour of their own, except that setting up a TapText throws.
 */
#include "objects/library/props/InertProps.h"

#include <stdexcept>

#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(IOClawController);
LUMO_DEFINE(IOClawMachine);
LUMO_DEFINE(TapText);
LUMO_DEFINE(DebugBehaviour);

void TapText::Init() { throw std::logic_error("TapText is not implemented"); }

}  // namespace lumo::library
