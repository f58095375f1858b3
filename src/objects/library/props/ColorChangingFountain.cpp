/*
 * Shuffles the water colours once at set-up, then goes through them in a ring, tap by tap.
 */
#include "objects/library/props/ColorChangingFountain.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::library {

LUMO_DEFINE(ColorChangingFountain);

void ColorChangingFountain::Init() {
  IOSimpleTap::Init();
  pickSound = waterSound;
  Random().Shuffle(waterColor);
}

bool ColorChangingFountain::OnTap(Vec2 worldPoint, int pointerId) {
  // The state is read before the base class handles the tap, so a tap made in "anim0" uses up no
  // colour.
  if (animator->CurrentState() != "anim0" && !waterColor.empty()) {
    spriteRenderer->color = waterColor[count++ % waterColor.size()];
  }
  PlaySound(waterSound);
  return IOSimpleTap::OnTap(worldPoint, pointerId);
}

}  // namespace lumo::library
