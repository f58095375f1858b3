/*
 * Each tap sets the speed from `pause` and then flips it: starting from true, the speeds are 0, 1,
 * 0.
 */
#include "objects/library/props/IOCyclicAnim.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(IOCyclicAnim);

bool IOCyclicAnim::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (const Ref<Animator> animator = Get<Animator>()) {
    animator->speed = pause ? 0 : 1;
    PlaySound(tapSound);
    pause = !pause;
  }
  return true;
}

}  // namespace lumo::library
