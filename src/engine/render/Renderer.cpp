/*
 * Holds the LUMO_DEFINE lines of three component classes written in headers.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SortingGroup.h"
#include "engine/scene/Define.h"

namespace lumo {

LUMO_DEFINE(Renderer);
LUMO_DEFINE(DrawModifier);
LUMO_DEFINE(SortingGroup);

}  // namespace lumo
