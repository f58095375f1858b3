/*
 * Gives screens their default ending: Back clears the current screen, whereupon SetScreen calls
 * OnExit, which destroys the node.
 */
#include "shell/screens/UIScreen.h"

#include "engine/scene/Define.h"
#include "shell/screens/ScreenManager.h"

namespace lumo::shell {

LUMO_DEFINE(UIScreen);

void UIScreen::OnExit(const Ref<UIScreen>& /*exit*/) { GetNode().Destroy(); }

bool UIScreen::OnBack() {
  ScreenManager::SetScreen(nullptr);
  return true;
}

}  // namespace lumo::shell
