#pragma once

#include <string>
#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "minigames/GameVault.h"
#include "objects/town_services/bank/VaultParts.h"

namespace lumo {
class Text;
}

namespace lumo::library {
class IOSecretCode;
class Drawable;
}  // namespace lumo::library

namespace lumo::services {
class IOKeyboard;
}

namespace lumo::minigames {

class MathsGame;
class MathsGame_2;

/// A sum and the five answers offered for it, one of them right.
struct Sum {
  int a = 0;
  int b = 0;
  int c = 0;  // the answer

  /// A new sum of two digits: added, taken away (never below one) or times, the times of a small panel in smaller
  /// numbers. The question goes on the text, and the answers on the labels.
  static Sum Deal(Text* questionText, const std::vector<Ref<Text>>& options, bool smallTimes);
};

/// What a quiz panel and the classroom's maths board share: a question, and the markers of a right and a wrong answer.
class Quiz : public core::IObject {
  LUMO_COMPONENT(Quiz, IObject, options, questionText, right, wrong, winSound, lossSound)

 public:
  static constexpr float kJudging = 2;  // seconds

  void Init() override;

  /// A new question that takes answers.
  void StartGame();

  std::vector<Ref<Text>> options;
  Ref<Text> questionText;
  Ref<Node> right;
  Ref<Node> wrong;
  int a = 0;
  int b = 0;
  int c = 0;
  bool isChecking = false;
  bool isReseting = false;
  Sound winSound;
  Sound lossSound;

 protected:
  /// Judges the answer and shows it for a while; answers whether it was right, or none when it was not judged.
  bool Judge(const std::string& ans);
  virtual bool SmallTimes() const { return true; }
  void ShowMarkers(bool isRight) const;
};

/// The keypad-or-maths vault door. Tapped shut, it pops up the keypad when the room's secret-code note is turned up,
/// and the maths quiz otherwise; a right code or answer opens it and shows the way on.
class BankVault_Minigame : public core::IObject, public services::IVaultGame {
  LUMO_COMPONENT(BankVault_Minigame, IObject, keyboard, mathsGame, nextSceneBtn, openCollid, slots, vaultOpenSound,
                 vaultCloseSound)

 public:
  void Init() override;
  void IUpdate() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  void GameWin() override;
  virtual void CloseAllGame();

  void PlayTapSound(const Sound& vaultSound) const;

  Ref<services::IOKeyboard> keyboard;
  Ref<MathsGame> mathsGame;
  Ref<Node> nextSceneBtn;
  Ref<Node> selectedGame;
  int tapnumber = 0;
  Ref<library::IOSecretCode> secretCode;
  bool isVaultOpen = false;
  Ref<Collider> openCollid;
  std::vector<Ref<Node>> slots;
  Sound vaultOpenSound;
  Sound vaultCloseSound;

 protected:
  /// The room's note as it is now, given to the keypad too.
  void FindNote();
  /// Pops up the keypad, or the quiz when the door has one and the note is face down.
  bool TogglePanel(bool mayAskSums);
  void ShowKeypad();

  services::VaultDoor door;
  services::PopUpPanel transitionRoutine;
};

/// The restaurant's mirror: always the keypad, and nothing further once it opens.
class Restaurant_MirrorFeature : public BankVault_Minigame {
  LUMO_COMPONENT(Restaurant_MirrorFeature, BankVault_Minigame)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void GameWin() override;
  void CloseAllGame() override;
};

/// The quiz of the keypad-or-maths vault.
class MathsGame : public Quiz {
  LUMO_COMPONENT(MathsGame, Quiz, minigame)

 public:
  void Init() override;

  /// Judges the answer as a routine of the button that gave it.
  Routine CheckAnswer(std::string ans);

  /// Has every piece of the panel join the room's hub.
  void SettingIsystem() const;

  Ref<BankVault_Minigame> minigame;
};

/// The quiz of the maths vault, which opens the door that showed it.
class MathsGame_2 : public MathsGame {
  LUMO_COMPONENT(MathsGame_2, MathsGame)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Routine CheckingAnswer(std::string ans);

  Ref<GameVault> gameVault;
};

/// A vault door that pops up the maths quiz. It stands open while the room is built, so that its shelves take what
/// was left on them.
class IOMathsGameVault : public GameVault {
  LUMO_COMPONENT(IOMathsGameVault, GameVault)

 public:
  static constexpr float kLoadPoll = 1;  // seconds

  void Init() override;

  Routine ClosingVault();

 protected:
  Ref<Node> FindPanel() const override;
  void StartPanel() override;
  bool PanelIsMine() const override;
  void ForgetPanel() override;

 private:
  MathsGame_2* Panel() const;
};

/// A classroom board that asks a sum at each tap, and a new one two seconds after every answer. Its answer buttons
/// call `CheckAnswer` with the number of their label.
class IOMathBoard : public Quiz {
  LUMO_COMPONENT(IOMathBoard, Quiz, canvasBoard, otherCanvas, drawable, CheckAnswer)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// The answer on the label of that number in `options`.
  void CheckAnswer(int option);
  Routine CheckingAnswer(std::string ans);

  Ref<Node> canvasBoard;
  Ref<Node> otherCanvas;
  Ref<library::Drawable> drawable;

 protected:
  bool SmallTimes() const override { return false; }
};

/// An answer button of the keypad-or-maths vault's quiz.
class MathsOptionButton : public core::IObject {
  LUMO_COMPONENT(MathsOptionButton, IObject, mathsGame, number, tapSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<MathsGame> mathsGame;
  Ref<Text> number;
  Sound tapSound;
};

/// An answer button of the maths vault's quiz.
class MathsOptionButton_2 : public core::IObject {
  LUMO_COMPONENT(MathsOptionButton_2, IObject, mathsGame, number, tapSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<MathsGame_2> mathsGame;
  Ref<Text> number;
  Sound tapSound;
};

/// Puts away the panel of the keypad-or-maths vault.
class closeMathGame : public core::IObject {
  LUMO_COMPONENT(closeMathGame, IObject, gameToClose, tapSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<BankVault_Minigame> gameToClose;
  Sound tapSound;
};

/// Puts away the maths vault's quiz, leaving the vault shut.
class CloseMathGame_2 : public core::IObject {
  LUMO_COMPONENT(CloseMathGame_2, IObject, gameToClose, tapSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<MathsGame_2> gameToClose;
  Sound tapSound;
};

/// The keypad's enter key: checks the typed code.
class CodeChecking : public core::IObject {
  LUMO_COMPONENT(CodeChecking, IObject, keyboard_panel)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<services::IOKeyboard> keyboard_panel;
};

}  // namespace lumo::minigames
