#pragma once

#include "shell/screens/UIScreen.h"

namespace lumo {
class Text;
}

namespace lumo::shell {

/// Asks whether to erase the saved rooms, and does so behind an animation.
class GameUpdateScreen : public UIScreen {
  LUMO_COMPONENT(GameUpdateScreen, UIScreen, popup, resetAnim, resetTitleText, resetDescText, ResetGame, Dismiss,
                 AE_AnimationEnd)

 public:
  static constexpr int daysToResetGame = 60;
  static constexpr std::string_view LAST_ERASED_TIME = "LAST_ERASED_TIME";

  /// Whether the game was updated, and not reset lately.
  static bool IsReadyToReset();

  void Init() override;
  void OnEnter(const Ref<UIScreen>& prev) override;

  Routine ResetGame();
  void Dismiss() { OnBack(); }
  void AE_AnimationEnd() { animationFinished = true; }

 private:
  Ref<Node> popup;
  Ref<Node> resetAnim;
  Ref<Text> resetTitleText;
  Ref<Text> resetDescText;

  bool animationFinished = false;
};

}  // namespace lumo::shell
