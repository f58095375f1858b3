/*
 * Holds the toggles and the chosen one, which OnCreate sets to the first toggle if none is given.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace lumo {
class Toggle;
}

namespace lumo::shell {

/// Keeps exactly one of its toggles on.
class RadioToggleGroup : public Component {
  LUMO_COMPONENT(RadioToggleGroup, Component, toggles, currentOn)

 public:
  void SetCurrentToggle(const Ref<Toggle>& toggle);

  void OnCreate() override;

 private:
  void OnToggleStateChanged();

  std::vector<Ref<Toggle>> toggles;
  Ref<Toggle> currentOn;

  // Set while SetCurrentToggle works, so changes it causes are not taken for a choice.
  bool isSwitching = false;
};

}  // namespace lumo::shell
