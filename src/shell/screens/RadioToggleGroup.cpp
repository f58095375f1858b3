/*
 * Turns a toggle's change into a choice of one: the toggle that came on beside the current one
 * takes over, and the others go off.
 */
#include "shell/screens/RadioToggleGroup.h"

#include <algorithm>

#include "engine/scene/Define.h"
#include "engine/ui/Toggle.h"

namespace lumo::shell {

LUMO_DEFINE(RadioToggleGroup);

void RadioToggleGroup::OnCreate() {
  for (const Ref<Toggle>& toggle : toggles) toggle->valueChanged.Add(this, [this](bool) { OnToggleStateChanged(); });
  if (!toggles.empty() && !currentOn) SetCurrentToggle(toggles.front());
}

void RadioToggleGroup::SetCurrentToggle(const Ref<Toggle>& toggle) {
  isSwitching = true;
  for (const Ref<Toggle>& each : toggles) each->SetIsOn(each == toggle);
  currentOn = toggle;
  isSwitching = false;
}

void RadioToggleGroup::OnToggleStateChanged() {
  if (isSwitching) return;
  const auto chosen =
      std::ranges::find_if(toggles, [this](const auto& each) { return each != currentOn && each->IsOn(); });
  // With no other toggle on, the current one is switched on again, so switching it off cannot
  // leave the group empty.
  SetCurrentToggle(chosen == toggles.end() ? currentOn : *chosen);
}

}  // namespace lumo::shell
