#pragma once

#include <string>

#include "engine/animation/Easing.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"
#include "engine/system/Event.h"

namespace lumo {
class Animator;
class Button;
class Camera;
class PointerArea;
class Text;
}  // namespace lumo

namespace lumo::core {
class InteractiveSystem;
class SoundManager;
}  // namespace lumo::core

namespace lumo::minigames {

class MiniGameInputSystem;

/// The play life cycle of a small arcade game inside a room: a start, a game over and a restart, each announced, and
/// an optional score. It is no touchable thing itself and is never saved; a game's touchable pieces are ordinary
/// objects of the room.
class MiniGame : public Component {
  LUMO_COMPONENT(MiniGame, Component, MiniGameName, playBtn, restartBtn, currentScoreTopText, _topScoreAnimator,
                 _gameOverAnimator, gameOverSFX, GameStart, Reset)

 public:
  static constexpr const char* SCORE_GAIN_ANIMATION_KEY = "gain";
  static constexpr const char* GAME_OVER_ANIMATION_KEY = "game_over";
  static constexpr const char* GAME_RESET_ANIMATION_KEY = "game_reset";

  void OnStart() override { GameInit(); }

  /// Finds the room's hub, binds the buttons and, without a play button, starts play at once.
  virtual void GameInit();
  virtual void GameStart();
  virtual void GameOver();
  /// Starts play again at once.
  virtual void Reset();
  virtual void GainScore(int value);
  virtual void UpdateScore();

  bool IsGameOver() const { return _isGameOver; }
  /// True plays the game-over sound and ends play, even when it was over already.
  void SetIsGameOver(bool value);

  int CurrentScore() const { return _currentScore; }
  int HighScore() const;
  void SetHighScore(int value) const;
  Ref<Camera> GetCamera() const { return _camera; }
  Ref<core::InteractiveSystem> Hub() const { return _iSystem; }

  Event<> GameInitCallBack;
  Event<> GameStartCallBack;
  Event<> GameOverCallBack;
  Event<> GameResetCallBack;

  std::string MiniGameName;
  Ref<Button> playBtn;
  Ref<Button> restartBtn;
  Ref<Text> currentScoreTopText;
  Ref<Animator> _topScoreAnimator;
  Ref<Animator> _gameOverAnimator;
  Sound gameOverSFX;

 protected:
  int _currentScore = 0;
  bool _isGameOver = false;
  Ref<core::SoundManager> _soundManager;
  Ref<core::InteractiveSystem> _iSystem;
  Ref<Camera> _camera;
  Ref<MiniGameInputSystem> _inputSystem;  // shown only during play
};

/// Four arrows on the screen. While a finger is on one, its event is raised once a frame, left before right before up
/// before down; hidden, they raise nothing.
class MiniGameInputSystem : public Component {
  LUMO_COMPONENT(MiniGameInputSystem, Component, leftTrigger, rightTrigger, upTrigger, downTrigger)

 public:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  Event<> leftPressedCallback;
  Event<> rightPressedCallback;
  Event<> upPressedCallback;
  Event<> downPressedCallback;

  Ref<PointerArea> leftTrigger;
  Ref<PointerArea> rightTrigger;
  Ref<PointerArea> upTrigger;
  Ref<PointerArea> downTrigger;

  bool leftPressed = false;
  bool rightPressed = false;
  bool upPressed = false;
  bool downPressed = false;
};

/// Carries a game's panel into view and out of it again, in one second along an easing curve. Each call toggles.
class MiniGameController : public Component {
  LUMO_COMPONENT(MiniGameController, Component, contentTransform, easeCurve, startTransform, endTransform, simulateTap,
                 StartGame, EndGame)

 public:
  static constexpr float kSlideTime = 1;  // seconds

  void OnCreate() override;

  /// Slides the panel in when hidden, out when shown; ignored while it slides.
  void StartGame();
  /// The same as StartGame.
  void EndGame() { StartGame(); }

  bool IsMiniGameMoving() const { return static_cast<bool>(slide); }
  bool IsInsideScene() const { return isInsideScene; }

  /// When a slide in has ended.
  Event<> OnGameStarted;
  /// When a slide out has ended.
  Event<> OnGameEnded;

  Ref<Node> contentTransform;
  Ease easeCurve = Ease::outBack;
  Ref<Node> startTransform;
  Ref<Node> endTransform;
  bool simulateTap = false;

 private:
  Routine Slide();

  Vec3 startPos{0};
  Vec3 endPos{0};
  bool isInsideScene = false;
  RoutineHandle slide;
};

}  // namespace lumo::minigames
