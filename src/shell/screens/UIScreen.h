#pragma once

#include "engine/scene/Component.h"

namespace lumo::shell {

/// A panel that lies over the running scene. The ScreenManager keeps one current at a time.
class UIScreen : public Component {
  LUMO_COMPONENT(UIScreen, Component, OnBack)

 public:
  /// Once, right after the screen is made.
  virtual void Init() {}

  /// Every frame while the screen is current.
  virtual void UIUpdate() {}

  virtual void OnEnter(const Ref<UIScreen>& /*prev*/) {}

  /// Destroys the screen, unless overridden.
  virtual void OnExit(const Ref<UIScreen>& exit);

  /// Answers whether Back was used up. Closes the screen, unless overridden.
  virtual bool OnBack();
};

}  // namespace lumo::shell
