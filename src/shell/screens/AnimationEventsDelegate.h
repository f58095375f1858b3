#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace lumo::shell {

/// Passes an animation's event on as the message "AE_" and its name.
class AnimationEventsDelegate : public Component {
  LUMO_COMPONENT(AnimationEventsDelegate, Component, SendEvent, SendEventUpwards)

 public:
  void SendEvent(const std::string& eventName) { GetNode().SendDown("AE_" + eventName); }
  void SendEventUpwards(const std::string& eventName) { GetNode().SendUp("AE_" + eventName); }
};

}  // namespace lumo::shell
