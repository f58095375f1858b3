/*
 * Gives drawers their defaults: a background tap closes a visible one, and loading does nothing.
 */
#include "core/systems/Drawer.h"

#include "engine/scene/Define.h"

namespace lumo::core {

LUMO_DEFINE(Drawer);

void Drawer::OnBackgroundTap() {
  if (IsShowing == State::Visible) TogglePalette(State::Hidden);
}

Routine Drawer::OnSceneLoaded(Ref<InteractiveSystem> /*hub*/, Json /*configData*/) { return {}; }

}  // namespace lumo::core
