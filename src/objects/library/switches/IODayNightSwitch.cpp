/*
 * Moves the switch on by one state, unless a child was hit, and still answers true while the state
 * hooks hold CanTap false.
 */
#include "objects/library/switches/IODayNightSwitch.h"

#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(IODayNightSwitch);
LUMO_DEFINE(DayNightSwitchBehaviour);

bool IODayNightSwitch::OnTap(Vec2 worldPoint, int /*pointerId*/) {
  if (IsOnChild(worldPoint)) return false;
  if (CanTap) {
    ++currentState;
    UpdateState();
  }
  return true;
}

}  // namespace lumo::library
