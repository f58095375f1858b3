#pragma once

#include <string>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "engine/ui/Text.h"
#include "objects/town_services/bank/VaultParts.h"

namespace lumo::services {
class IOBigVault;
}

namespace lumo::minigames {

class IOnumberRolling;

/// The code game of the big vault. The child builds a code of digits on the display, with the dial and its select
/// button or with the number buttons around it, and checks it: a right code opens the vault, a wrong one clears the
/// game after a pause.
class IORollingGame : public core::IObject, public services::ICodeGame {
  LUMO_COMPONENT(IORollingGame, IObject, displayText, secretCode, gameVault, roller, winSound, lossSound)

 public:
  static constexpr float kPause = 2;  // seconds

  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  void StartGame() override;
  Ref<services::IOBigVault> GameVault() const override { return gameVault; }

  /// Adds digits to the display, unless a wrong code is being cleared.
  void EnterNumber(const std::string& txt);
  void CheckingNumber();
  Routine GameWinning();
  Routine ResetGame();
  void PlayGameSound(const Sound& snd) const;

  /// Has every piece of the panel join the room's hub.
  void SettingIsystem() const;

  Ref<Text> displayText;
  std::string secretCode = "8251";
  Ref<services::IOBigVault> gameVault;
  Ref<IOnumberRolling> roller;
  bool isReseting = false;
  Sound winSound;
  Sound lossSound;
};

/// The dial. It follows a finger around its centre, and shows the digit that its pointer stands at.
class IOnumberRolling : public core::IObject {
  LUMO_COMPONENT(IOnumberRolling, IObject, selectNumber)

 public:
  static constexpr float kTurnStep = 4;  // degrees a frame

  void Init() override;
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  /// Turns by itself to the angle, in degrees; 0 is the start, as 360.
  void TurnTo(float angle);
  Routine RotateRoller(float angle);
  /// Back to the start, showing "1".
  void ResetRoller();
  /// Shows the digit that the dial's angle stands at; between two digits it keeps the last.
  void SetNumber() const;

  /// The digit at an angle in degrees, or none between two.
  static std::string DigitAt(float degrees);

  Vec2 refPosition;
  Vec2 startPosition;
  Vec2 endPosition;
  float angle = 0;  // radians
  bool isDragging = false;
  Ref<Text> selectNumber;

 private:
  RoutineHandle cor;
};

/// A number button around the dial: it turns the dial to its digit and enters it.
class RollerNumber : public core::IObject {
  LUMO_COMPONENT(RollerNumber, IObject, number, roller, rotationAngle, rollingGame, tapSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<Text> number;
  Ref<IOnumberRolling> roller;
  float rotationAngle = 0;
  Ref<IORollingGame> rollingGame;
  Sound tapSound;
};

/// Enters the digit that the dial shows.
class SelectNumber : public core::IObject {
  LUMO_COMPONENT(SelectNumber, IObject, selectText, rollingGame, tapSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<Text> selectText;
  Ref<IORollingGame> rollingGame;
  Sound tapSound;
};

/// Checks the code on the display.
class IOCheckCode : public core::IObject {
  LUMO_COMPONENT(IOCheckCode, IObject, rollingGame)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<IORollingGame> rollingGame;
};

/// Puts the code game away, leaving the vault shut.
class CloseGame : public core::IObject {
  LUMO_COMPONENT(CloseGame, IObject, bigVault)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<services::IOBigVault> bigVault;
};

}  // namespace lumo::minigames
