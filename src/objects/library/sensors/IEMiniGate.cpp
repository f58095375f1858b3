/*
 * Characters that enter or leave drive Open and Close, and each pairs an animator state with its
 * own sound.
 */
#include "objects/library/sensors/IEMiniGate.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(IEMiniGate);

void IEMiniGate::Open() const {
  GetAnimator().Play("anim1");
  PlaySound(gateOpenSound);
}

void IEMiniGate::Close() const {
  GetAnimator().Play("anim0");
  PlaySound(gateCloseSound);
}

}  // namespace lumo::library
