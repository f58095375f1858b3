/*
 * Declares a button component whose picture and callback are supplied by Make().
 */
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace lumo {
class Sprite;
}

namespace lumo::platform {

/// A downloaded picture that can be tapped.
class MoreAppsButton : public Component {
  LUMO_COMPONENT(MoreAppsButton, Component, Tap)

 public:
  static MoreAppsButton& Make(std::string name, Node& parent, const Sprite& picture, std::function<void()> onTap);

  // An empty action would throw here, so Make() needs a callable onTap.
  void Tap() { action(); }

 private:
  std::function<void()> action;
};

}  // namespace lumo::platform
