#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace lumo {
class Text;
}

namespace lumo::shell {

/// The home screen: play, settings, sound, the gift, winter snow and the strip of the maker's other games.
class HomeScreenPlayBtn : public Component {
  LUMO_COMPONENT(HomeScreenPlayBtn, Component, sceneName, settingsButtons, musicOn, musicOff, snowFall,
                 Homescreen_animator, content_scroll, contentCanvas, worldText, playButton, rewardButton, otherButtons,
                 resetLumoText, privacyPolicyText, creditsText, StartGame, OnButtonClick, ToggleSound,
                 LoadDailyRewardScreen, LoadCreditsScreen)

 public:
  void StartGame();

  /// "open settings", "close settings", "update consent", "reset lumo", or a web address.
  void OnButtonClick(const std::string& command);

  void ToggleSound();
  void LoadDailyRewardScreen();
  void LoadCreditsScreen();

  /// The title and the buttons, which make way for the gift.
  void ShowControls(bool show);

  void OnStart() override;

 private:
  void CloseSettings();
  void ResetLumoWorld();
  void ShowSoundButton();

  std::string sceneName;
  Ref<Node> settingsButtons;
  Ref<Node> musicOn;
  Ref<Node> musicOff;
  Ref<Node> snowFall;
  Ref<Animator> Homescreen_animator;
  Ref<Node> content_scroll;
  Ref<Node> contentCanvas;
  Ref<Node> worldText;
  Ref<Node> playButton;
  Ref<Node> rewardButton;
  Ref<Node> otherButtons;
  Ref<Text> resetLumoText;
  Ref<Text> privacyPolicyText;
  Ref<Text> creditsText;

  RoutineHandle leaving;
};

}  // namespace lumo::shell
