/*
 * Drives a small game through start, game over and restart, slides a panel in and out, and turns
 * held arrows into events. MiniGame finds its hub and its arrows when it starts, shows the arrows
 * from GameStart until GameOver, and announces each stage through a callback event. The panel's
 * controller works apart from it: its own events tell when a slide has ended, and nothing here
 * ties them to the game's start or end.
 */
#include "minigames/MiniGame.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Text.h"

namespace lumo::minigames {

LUMO_DEFINE(MiniGame);
LUMO_DEFINE(MiniGameController);
LUMO_DEFINE(MiniGameInputSystem);

namespace {

void PlayState(const Ref<Animator>& animator, std::string_view state) {
  if (animator) animator->Play(state);
}

void ShowArrows(const Ref<MiniGameInputSystem>& arrows, bool shown) {
  if (arrows) arrows->GetNode().SetActive(shown);
}

}  // namespace

// The game

void MiniGame::GameInit() {
  _iSystem = GetNode().GetInParents<core::InteractiveSystem>();
  // The arrows wait, hidden, until play starts.
  _inputSystem = GetNode().GetInChildren<MiniGameInputSystem>();
  ShowArrows(_inputSystem, false);
  if (_iSystem) {
    _soundManager = _iSystem->Audio;
    _camera = _iSystem->Camera;
  }
  // Raised before play can start, so a listener can set itself up ahead of GameStartCallBack, even
  // in a game without a play button, which starts just below.
  GameInitCallBack.Raise();
  if (playBtn) {
    playBtn->clicked.Add(this, [this] { GameStart(); });
  } else {
    GameStart();
  }
  if (restartBtn) restartBtn->clicked.Add(this, [this] { Reset(); });
}

void MiniGame::GameStart() {
  _isGameOver = false;
  ShowArrows(_inputSystem, true);
  if (playBtn) playBtn->GetNode().SetActive(false);
  GameStartCallBack.Raise();
}

void MiniGame::GameOver() {
  // _isGameOver is left alone here; SetIsGameOver sets it once this has returned.
  ShowArrows(_inputSystem, false);
  PlayState(_gameOverAnimator, GAME_OVER_ANIMATION_KEY);
  GameOverCallBack.Raise();
}

void MiniGame::Reset() {
  PlayState(_gameOverAnimator, GAME_RESET_ANIMATION_KEY);
  GameResetCallBack.Raise();
  GameStart();
}

void MiniGame::SetIsGameOver(bool value) {
  if (value) {
    if (_soundManager && gameOverSFX) _soundManager->PlayOneShot(gameOverSFX, 1);
    GameOver();
  }
  // Set only now: those that hear of the game over still read whether it was over before.
  _isGameOver = value;
}

void MiniGame::GainScore(int value) {
  _currentScore += value;
  UpdateScore();
  PlayState(_topScoreAnimator, SCORE_GAIN_ANIMATION_KEY);
}

void MiniGame::UpdateScore() {
  if (currentScoreTopText) currentScoreTopText->text = std::to_string(_currentScore);
}

// Kept under the game's name, so a game called Run uses Run_HIGHSCORE. A changed name starts again
// from 0, and two games of one name share a score.
int MiniGame::HighScore() const { return Service<Settings>().GetInt(MiniGameName + "_HIGHSCORE", 0); }

void MiniGame::SetHighScore(int value) const { Service<Settings>().SetInt(MiniGameName + "_HIGHSCORE", value); }

// The panel

void MiniGameController::OnCreate() {
  if (startTransform) startPos = startTransform->Position();
  if (endTransform) endPos = endTransform->Position();
  if (simulateTap) StartGame();
}

void MiniGameController::StartGame() {
  if (slide || !contentTransform) return;
  slide = Start(Slide());
}

Routine MiniGameController::Slide() {
  constexpr int kFrames = static_cast<int>(kSlideTime * kFramesPerSecond);
  for (int frame = 1; frame <= kFrames; ++frame) {
    // Sliding out follows the same curve from the other end, by flipping f. On a linear curve from
    // x 0 to 8, a quarter of the time in gives x 2, and a quarter of the time out gives x 6.
    float f = Eased(easeCurve, static_cast<float>(frame) / kFrames);
    if (isInsideScene) f = 1 - f;
    if (contentTransform) contentTransform->SetPosition(startPos + ((endPos - startPos) * f));
    co_await NextFrame();
  }
  isInsideScene = !isInsideScene;
  // Cleared before the events, so that a listener may call StartGame at once; with the handle
  // still set that call would be ignored.
  slide = RoutineHandle();
  if (isInsideScene) {
    OnGameStarted.Raise();
  } else {
    OnGameEnded.Raise();
  }
}

// The arrows

void MiniGameInputSystem::OnStart() {
  const std::pair<Ref<PointerArea>, bool*> arrows[] = {
      {leftTrigger, &leftPressed}, {rightTrigger, &rightPressed}, {upTrigger, &upPressed}, {downTrigger, &downPressed}};
  for (const auto& [trigger, pressed] : arrows) {
    if (!trigger) continue;
    // Each lambda copies the pointer to its flag, since the array of pairs is gone once this
    // method returns.
    trigger->entered.Add(this, [pressed] { *pressed = true; });
    trigger->exited.Add(this, [pressed] { *pressed = false; });
  }
  leftPressedCallback.Add(this, [] { LogDebug("arrows: left"); });
  rightPressedCallback.Add(this, [] { LogDebug("arrows: right"); });
  upPressedCallback.Add(this, [] { LogDebug("arrows: up"); });
  downPressedCallback.Add(this, [] { LogDebug("arrows: down"); });
}

void MiniGameInputSystem::OnUpdate() {
  if (leftPressed) leftPressedCallback.Raise();
  if (rightPressed) rightPressedCallback.Raise();
  if (upPressed) upPressedCallback.Raise();
  if (downPressed) downPressedCallback.Raise();
}

// A finger held on an arrow as the arrows are put away is lifted from it, or it would go on when they come back.
void MiniGameInputSystem::OnDisable() { leftPressed = rightPressed = upPressed = downPressed = false; }

}  // namespace lumo::minigames
