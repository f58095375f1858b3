/*
 * Turns taps into an event, and may raise it once during Init, for listeners added before that.
 */
#include "objects/library/switches/OnTapEvent.h"

#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(OnTapEvent);

void OnTapEvent::Init() {
  isStatic = true;
  if (triggerEventOnStart) OnButtonTap.Raise(Position(), -1);
}

bool OnTapEvent::OnTap(Vec2 worldPoint, int pointerId) {
  OnButtonTap.Raise(worldPoint, pointerId);
  return true;
}

}  // namespace lumo::library
