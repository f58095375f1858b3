#pragma once

#include <vector>

#include "engine/scene/Call.h"
#include "engine/scene/Component.h"

namespace lumo::library {

/// Lets an animation's event make calls on other objects.
class AnimationTriggerer : public Component {
  LUMO_COMPONENT(AnimationTriggerer, Component, triggerEvent, PullTheTrigger)

 public:
  void PullTheTrigger();

 private:
  std::vector<Call> triggerEvent;
};

}  // namespace lumo::library
