#include "engine/ui/Toggle.h"

#include "engine/scene/Define.h"

namespace lumo {

LUMO_DEFINE(Toggle);

void Toggle::SetIsOn(bool value) {
  if (std::exchange(isOn, value) == value) return;
  ShowMark();
  valueChanged.Raise(value);
  onValueChanged(value);
}

void Toggle::ShowMark() {
  if (mark) mark->SetActive(isOn);
}

}  // namespace lumo
