/*
 * Steps the sprite through `colors` in a ring: with three colours, four taps show indexes 0, 1, 2,
 * 0.
 */
#include "objects/library/props/ColorChange.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(ColorChange);

bool ColorChange::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (!colors.empty()) Get<SpriteRenderer>()->color = colors[taps++ % colors.size()];
  return false;
}

}  // namespace lumo::library
