#pragma once

#include <string>
#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "minigames/GameVault.h"

namespace lumo {
class Text;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::minigames {

class NumberButton;

/// The number game: five buttons with the numbers 1 to 5 in a shuffled order, to be tapped from the smallest up. A
/// wrong tap shuffles them again after a pause; the fifth right one opens the vault that showed the panel.
class NumberGame : public core::IObject {
  LUMO_COMPONENT(NumberGame, IObject, numbers, winSound, lossSound)

 public:
  static constexpr float kPause = 2;  // seconds after a wrong tap
  static constexpr float kWin = 1;    // seconds before the vault opens

  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  void startGame();
  void CheckingNumber(const std::string& n, NumberButton& btn);
  Routine GameWinning();
  Routine ResetGame();

  /// Has every piece of the panel join the room's hub.
  void SettingIsystem() const;

  std::vector<Ref<Text>> numbers;
  int checkNumber = 1;
  std::vector<Ref<NumberButton>> btns;
  bool isReseting = false;
  Ref<GameVault> gameVault;
  Sound winSound;
  Sound lossSound;
};

/// A number button of the number game.
class NumberButton : public core::IObject {
  LUMO_COMPONENT(NumberButton, IObject, numberGame, number, selectImg, tapSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  void ResetImgColor() const;
  void Mark(Color color) const;

  Ref<NumberGame> numberGame;
  Ref<Text> number;
  Ref<SpriteRenderer> selectImg;
  Sound tapSound;
};

/// Puts away the number game, leaving the vault shut.
class CloseNumberGame : public core::IObject {
  LUMO_COMPONENT(CloseNumberGame, IObject, gameToClose, tapSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<NumberGame> gameToClose;
  Sound tapSound;
};

/// A vault door that pops up the number game.
class IONumberGameVault : public GameVault {
  LUMO_COMPONENT(IONumberGameVault, GameVault)

 protected:
  Ref<Node> FindPanel() const override;
  void StartPanel() override;
  bool PanelIsMine() const override;
  void ForgetPanel() override;

 private:
  NumberGame* Panel() const;
};

}  // namespace lumo::minigames
