#include "shell/screens/GameUpdateScreen.h"

#include <charconv>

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
  if (player.lastLaunchVersion == player.currentLaunchVersion) return false;
  const std::string stored = Service<Settings>().GetString(LAST_ERASED_TIME);
  std::int64_t seconds = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), seconds);
  if (error != std::errc() || end != stored.data() + stored.size()) return true;
  return Now() - DateTime{static_cast<double>(seconds)} > daysToResetGame * DateTime::kSecondsPerDay;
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
  animationFinished = false;
  resetAnim->SetActive(true);
  StorageManager::EraseEverything();
  Service<Settings>().SetString(LAST_ERASED_TIME, std::to_string(static_cast<std::int64_t>(Now().seconds)));
  co_await WaitUntil([this] { return animationFinished; });
  ScreenManager::SetScreen(nullptr);
}

}  // namespace lumo::shell
