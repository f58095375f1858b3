#include "objects/library/secrets/IOSewerDoor.h"

#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(IOSewerDoor);

bool IOSewerDoor::OnTap(Vec2 worldPoint, int pointerId) {
  return !cantap || IOAnimatedDoor::OnTap(worldPoint, pointerId);
}

void IOSewerDoor::FromJSON(const Json& record) {
  IOAnimatedDoor::FromJSON(record);
  currentState = 0;
  UpdateState();
}

void IOSewerDoor::SetTap(bool tap) {
  cantap = tap;
  if (tap || currentState == 1) {
    ++currentState;
    UpdateState();
    TapSound();
  }
  for (const Ref<Node>& slot : otherSlots) slot->SetActive(!tap);
}

}  // namespace lumo::library
