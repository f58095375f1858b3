#pragma once

#include "engine/ui/Button.h"

namespace lumo {

/// A button that each tap switches on or off.
class Toggle : public Button {
  LUMO_COMPONENT(Toggle, Button, isOn, mark, onValueChanged, SetIsOn)

 public:
  bool IsOn() const { return isOn; }

  /// Tells the listeners if the value changes.
  void SetIsOn(bool value);

  void OnCreate() override { ShowMark(); }

  Event<bool> valueChanged;
  Call onValueChanged;  // gets the value, unless it has an argument of its own
  Ref<Node> mark;       // shown while it is on

 protected:
  void OnClick() override { SetIsOn(!isOn); }

 private:
  void ShowMark();

  bool isOn = false;
};

}  // namespace lumo
