/*
 * Decides when to ask for a rating. tryShowDialog starts a countdown that goes on from the time
 * already played, waits for a quiet moment and shows the prompt. The answer is either stored as
 * rated or resets the game's count, and the object then destroys itself.
 */
#include "platform/dialogs/LovingTheGame.h"

#include "core/systems/IInputSystem.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"
#include "engine/scene/Scene.h"
#include "engine/system/Settings.h"
#include "platform/UIManager.h"
#include "platform/dialogs/Overlay.h"
#include "shell/GameManager_2.h"
#include "shell/screens/ScreenManager.h"

namespace lumo::platform {
namespace {

// In seconds.
constexpr float kTimeToDisplay = 180;
// After an interruption at least 180 - 150 = 30 seconds are still to be played: a time of 170
// falls back to 150, while 100 stays.
constexpr float kMostTimeKept = 150;
constexpr float kLastPause = 1.5F;

}  // namespace

LUMO_DEFINE(LovingTheGame);

bool LovingTheGame::IsRated() { return Service<Settings>().GetInt(RATE_THE_APP) == 1; }

void LovingTheGame::SetRated(bool rated) {
  Service<Settings>().SetInt(RATE_THE_APP, rated ? 1 : 0);
  Service<Settings>().Save();
}

void LovingTheGame::tryShowDialog() {
  const Ref<shell::GameManager_2> manager = InstanceOf<shell::GameManager_2>();
  // Asks only if the game is not yet rated, no prompt was shown under this manager and its count
  // is above zero.
  if (IsRated() || !manager || manager->isRateUsDialogPopped || shell::GameManager_2::Count() <= 0) return;
  Restart(tryShowDialogRoutine, CountDown());
}

void LovingTheGame::StopTimer() {
  tryShowDialogRoutine.Stop();
  time = std::min(time, kMostTimeKept);
}

Routine LovingTheGame::CountDown() {
  for (; time < kTimeToDisplay; time += kFrameTime) co_await NextFrame();
  while (!IsQuiet()) co_await NextFrame();
  co_await Seconds(kLastPause);
  // Set before the prompt opens, so that another room load does not start a new countdown.
  InstanceOf<shell::GameManager_2>()->isRateUsDialogPopped = true;
  UIManager().ShowRateUsWithFeedback([prompt = Ref(this)](bool rated) {
    // The prompt's object may be gone by the time the answer comes.
    if (prompt) prompt->OnAnswer(rated);
  });
}

bool LovingTheGame::IsQuiet() {
  if (!interactiveSystem) interactiveSystem = FindOfType<core::InteractiveSystem>();
  // Without an interactive system, or with a screen or overlay open, the moment does not count as
  // quiet.
  if (!interactiveSystem || shell::ScreenManager::CurrentScreen() || Overlay::Front()) return false;
  return !interactiveSystem->iInputSystem || interactiveSystem->iInputSystem->noOFTouches() == 0;
}

void LovingTheGame::OnAnswer(bool rated) {
  if (rated) {
    SetRated(true);
  } else {
    shell::GameManager_2::SetCount(0);
  }
  GetNode().Destroy();
}

}  // namespace lumo::platform
