/*
 * Opens the home screen before the test body and gives it shortcuts that act on the base fixture's
 * one `game` and `child`, by touch where a child would touch.
 */
#pragma once

#include "engine/system/Settings.h"
#include "engine/ui/Text.h"
#include "shell/GameManager_2.h"
#include "shell/SceneBuilder.h"
#include "shell/screens/ScreenManager.h"
#include "support/GameTest.h"

namespace lumo::shell {

/// The game at its home screen.
class ShellTest : public GameTest {
 protected:
  ShellTest() : GameTest("HomeScreen") {}

  static Settings& Stored() { return Service<Settings>(); }
  static int History() { return GameManager_2::Instance().HistoryCount(); }
  const std::string& TextOf(std::string_view name) const { return room.Get<Text>(name).text; }

  void GoBack() {
    child.Back();
    game.WaitForScene();
  }

  void RelaunchAt(DateTime time) {
    // Set before the restart, so that the new launch already finds the time.
    game.environment.launchTime = time;
    game.Restart();
    game.Open("HomeScreen");
  }

  void ChooseSetting(const std::string& row) {
    child.Tap("Settings/Open");
    child.Wait(0.5F);
    child.Tap("Tray/" + row);
    child.Wait(0.5F);
  }
};

}  // namespace lumo::shell
