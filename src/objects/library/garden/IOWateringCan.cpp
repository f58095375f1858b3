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
  GetAnimator().Play("bloom");
}

}  // namespace lumo::library
