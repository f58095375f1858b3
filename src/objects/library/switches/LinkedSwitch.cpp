/*
 * Lets other animators and listeners follow the switch once its base has updated.
 */
#include "objects/library/switches/LinkedSwitch.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(LinkedSwitch);
LUMO_DEFINE(IOMainSwitch);
LUMO_DEFINE(IOSiren);

void LinkedSwitch::UpdateState() {
  IOSimpleTap::UpdateState();
  const bool isAnimated = States.empty() && animator;
  const bool hasTrigger = isAnimated && currentState < std::ssize(tapTriggers);
  // An empty trigger still counts as one: its state plays the followers without raising OnClick,
  // while a state past the end does both.
  if (isAnimated && (!hasTrigger || tapTriggers[currentState].empty())) {
    for (const Ref<Animator>& follower : Followers()) {
      if (follower) follower->Play(fmt::format("anim{}", currentState));
    }
  }
  if (!hasTrigger) OnClick.Raise();
}

}  // namespace lumo::library
