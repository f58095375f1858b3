#include "objects/library/garden/IOWateringCan.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(IOWateringCan);
LUMO_DEFINE(IOThirstyPlant);

void IOWateringCan::StartSelfChange(core::IEntity& /*interactor*/) { GetAnimator().Play("pour"); }

void IOWateringCan::StopSelfChange(core::IEntity& /*interactor*/) { GetAnimator().Play("idle"); }

Routine IOThirstyPlant::Change() {
  co_await Seconds(wateringTime);
  if (inBloom) co_return;
  inBloom = true;
  GetAnimator().Play("bloom");
}

void IOThirstyPlant::OnRestored() {
  // Straight to the end of the opening, without its sound.
  if (inBloom) GetAnimator().PlayAt("bloom", 1);
}

}  // namespace lumo::library
