/*
 * Passes one trigger on to the calls in triggerEvent, in their listed order.
 */
#include "objects/library/effects/AnimationTriggerer.h"

#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(AnimationTriggerer);

void AnimationTriggerer::PullTheTrigger() {
  for (const Call& call : triggerEvent) call();
}

}  // namespace lumo::library
