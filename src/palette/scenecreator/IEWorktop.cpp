/*
 * Defines a shelf component whose behaviour comes entirely from its bases.
 */
#include "palette/scenecreator/IEWorktop.h"

#include "engine/scene/Define.h"

namespace lumo::palette {

LUMO_DEFINE(IEWorktop);

}  // namespace lumo::palette
