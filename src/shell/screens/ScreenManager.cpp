/*
 * Makes screens from templates and hands the current place from one to the next. The static
 * functions go through the registered instance and do nothing, or answer none or false, when there
 * is none.
 */
#include "shell/screens/ScreenManager.h"

#include "engine/scene/Define.h"

namespace lumo::shell {

LUMO_DEFINE(ScreenManager);

void ScreenManager::Init(Node& screenCanvas) {
  if (!InstanceOf<ScreenManager>()) InstanceOf<ScreenManager>() = this;
  canvas = screenCanvas;
}

void ScreenManager::UIUpdate() {
  if (currentScreen) currentScreen->UIUpdate();
}

Ref<UIScreen> ScreenManager::LoadScreen(const std::string& name) {
  const Ref<ScreenManager> manager = InstanceOf<ScreenManager>();
  if (!manager || !manager->screens.contains(name)) return nullptr;
  UIScreen& screen = manager->screens.at(name).Instantiate({.parent = manager->canvas});
  screen.GetNode().SetSiblingIndex(0);
  screen.Init();
  return screen;
}

void ScreenManager::SetScreen(const Ref<UIScreen>& nextScreen) {
  const Ref<ScreenManager> manager = InstanceOf<ScreenManager>();
  const Ref<UIScreen> previous = CurrentScreen();
  // Setting the current screen again must not run OnExit, which by default destroys it.
  if (!manager || nextScreen == previous) return;
  if (previous) previous->OnExit(nextScreen);
  if (nextScreen) nextScreen->OnEnter(previous);
  // Changes only after both calls, so CurrentScreen() still answers the previous screen inside
  // OnExit and OnEnter.
  manager->currentScreen = nextScreen;
}

Ref<UIScreen> ScreenManager::CurrentScreen() {
  const Ref<ScreenManager> manager = InstanceOf<ScreenManager>();
  return manager ? manager->currentScreen : nullptr;
}

bool ScreenManager::OnBack() {
  const Ref<UIScreen> screen = CurrentScreen();
  return screen && screen->OnBack();
}

}  // namespace lumo::shell
