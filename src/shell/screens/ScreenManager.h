#pragma once

#include <map>
#include <string>

#include "engine/scene/Template.h"
#include "shell/screens/UIScreen.h"

namespace lumo::shell {

/// Makes screens by name and keeps one of them current. The static functions work through the first one started.
class ScreenManager : public Component {
  LUMO_COMPONENT(ScreenManager, Component, screens)

 public:
  void Init(Node& screenCanvas);
  void UIUpdate();

  /// A new screen, behind the canvas's own widgets and not yet current. None for an unknown name.
  static Ref<UIScreen> LoadScreen(const std::string& name);

  /// None closes the current screen.
  static void SetScreen(const Ref<UIScreen>& nextScreen);

  static Ref<UIScreen> CurrentScreen();

  /// Answers whether the current screen used Back up.
  static bool OnBack();

 private:
  std::map<std::string, Template<UIScreen>> screens;

  Ref<Node> canvas;
  Ref<UIScreen> currentScreen;
};

}  // namespace lumo::shell
