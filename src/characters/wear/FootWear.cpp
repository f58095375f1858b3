/*
 * Defines FootWear, whose only method of its own is inline.
 */
#include "characters/wear/FootWear.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::characters {

LUMO_DEFINE(FootWear);

}  // namespace lumo::characters
