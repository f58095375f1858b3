/*
 * Decides whether a reset should be offered, and carries it out. ResetGame swaps the popup for an
 * animation, erases the storage at once, notes the time and closes the screen when the animation
 * reports its end.
 */
#include "shell/screens/GameUpdateScreen.h"

#include "core/Utilities.h"
#include "engine/scene/Define.h"
#include "engine/system/Settings.h"
#include "engine/ui/Text.h"
#include "platform/LocalizationManager.h"
#include "shell/screens/ScreenManager.h"
#include "shell/storage/PlayerInfo.h"
#include "shell/storage/StorageManager.h"

namespace lumo::shell {

LUMO_DEFINE(GameUpdateScreen);

bool GameUpdateScreen::IsReadyToReset() {
  const PlayerInfo& player = PlayerInfo::GetPlayerInfo();
  // The stored "last" version is two launches old, so it would ask again after a refusal.
  if (player.previousLaunchVersion == player.currentLaunchVersion) return false;
  const DateTime lastErased = core::FromUnixTime(Service<Settings>().GetString(LAST_ERASED_TIME), DateTime());
  // Strictly more than 60 days must have passed since the last reset.
  return Now() - lastErased > daysToResetGame * DateTime::kSecondsPerDay;
}

void GameUpdateScreen::Init() {
  resetDescText->text = platform::Localized("delete_data", "This will delete all your saved scenes data");
  resetTitleText->text = platform::Localized("reset_game", "Reset Game") + "?";
}

void GameUpdateScreen::OnEnter(const Ref<UIScreen>& /*prev*/) {
  popup->SetActive(true);
  resetAnim->SetActive(false);
}

Routine GameUpdateScreen::ResetGame() {
  popup->SetActive(false);
  // Cleared before the animation is shown, or the end of an earlier run would close the screen at
  // once.
  animationFinished = false;
  resetAnim->SetActive(true);
  StorageManager::EraseEverything();
  Service<Settings>().SetString(LAST_ERASED_TIME, std::to_string(core::ToUnixTime(Now())));
  // Something must call AE_AnimationEnd, or the screen stays up.
  co_await WaitUntil([this] { return animationFinished; });
  ScreenManager::SetScreen(nullptr);
}

}  // namespace lumo::shell
