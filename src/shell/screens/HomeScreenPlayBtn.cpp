/*
 * Drives the home screen: OnStart sets up texts, seasonal snow and the sound buttons, StartGame
 * plays the way out and then loads the next scene, and OnButtonClick maps command strings to
 * actions. The other methods open further screens or switch groups of controls.
 */
#include "shell/screens/HomeScreenPlayBtn.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "engine/system/Settings.h"
#include "engine/ui/Text.h"
#include "platform/PluginManager.h"
#include "platform/promotion/MoreAppsThumb.h"
#include "shell/GameManager_2.h"
#include "shell/screens/ScreenManager.h"

namespace lumo::shell {
namespace {

constexpr int kHomeSceneIndex = 1;
constexpr float kLeaveTime = 1.5F;  // seconds
constexpr std::string_view kLatestDayKey = "DailyRewardDate";

void RecordToday() {
  Settings& settings = Service<Settings>();
  const DateTime today = Now().Date();
  const std::optional<DateTime> latest = DateTime::Parse(settings.GetString(kLatestDayKey));
  // The stored day only moves forward. If it holds 5 March and the clock is set back to 3 March,
  // it stays; a missing or unreadable date is replaced.
  if (!latest || today > *latest) settings.SetString(kLatestDayKey, today.ToString());
}

}  // namespace

LUMO_DEFINE(HomeScreenPlayBtn);

void HomeScreenPlayBtn::OnStart() {
  const int month = Now().Month();
  // Snow falls in December and January only.
  if (snowFall) snowFall->SetActive(month == 12 || month == 1);
  settingsButtons->SetActive(true);
  resetLumoText->text = platform::Localized("reset_game", "Reset Game");
  privacyPolicyText->text = platform::Localized("update_consent", "Update Consent");
  creditsText->text = platform::Localized("credits", "Credits");
  RecordToday();
  ShowSoundButton();
  // Last, so that nothing above depends on it.
  if (const Ref<platform::PluginManager> plugin = platform::PluginManager::Instance()) {
    plugin->MoreAppsThumb->DisplayMoreAppsThumb_Scroll(content_scroll, contentCanvas, kHomeSceneIndex);
  }
}

void HomeScreenPlayBtn::StartGame() {
  // The handle of the pending load doubles as a flag, so a second press starts neither the
  // animations nor another load.
  if (leaving) return;
  for (const Ref<Node>& button : {musicOff, musicOn, settingsButtons, rewardButton}) button->SetActive(false);
  if (Homescreen_animator) Homescreen_animator->Play("Lumo2 Home screen_Transction02");
  if (const Ref<Animator> strip = contentCanvas->Get<Animator>()) strip->Play("Out");
  // The load waits 1.5 seconds to give the closing animations time to show.
  leaving = After(kLeaveTime, [this] { GameManager_2::LoadScene(sceneName); });
}

void HomeScreenPlayBtn::OnButtonClick(const std::string& command) {
  if (command == "open settings") {
    settingsButtons->Get<Animator>()->Play("SettingButtonOnAnim");
  } else if (command == "close settings") {
    CloseSettings();
  } else if (command == "update consent") {
    GameManager_2::Instance().UpdateConsent();
    CloseSettings();
  } else if (command == "reset lumo") {
    // Erases nothing by itself; it opens the screen that asks first.
    ResetLumoWorld();
  } else if (command.starts_with("http")) {
    platform::PluginManager::Instance()->UI.OpenBehindParentalGate(command);
  }
}

void HomeScreenPlayBtn::CloseSettings() { settingsButtons->Get<Animator>()->Play("SettingButtonOffAnim"); }

void HomeScreenPlayBtn::ResetLumoWorld() {
  CloseSettings();
  ScreenManager::SetScreen(ScreenManager::LoadScreen("GameUpdate"));
}

void HomeScreenPlayBtn::LoadDailyRewardScreen() { ScreenManager::SetScreen(ScreenManager::LoadScreen("DailyReward")); }

void HomeScreenPlayBtn::LoadCreditsScreen() {
  CloseSettings();
  ScreenManager::SetScreen(ScreenManager::LoadScreen("Credits"));
}

void HomeScreenPlayBtn::ShowControls(bool show) {
  for (const Ref<Node>& control : {worldText, playButton, rewardButton, otherButtons}) control->SetActive(show);
}

void HomeScreenPlayBtn::ToggleSound() {
  GameManager_2::Instance().ToggleGlobalVolume();
  // The buttons are set from the volume itself, so this must follow the toggle.
  ShowSoundButton();
}

void HomeScreenPlayBtn::ShowSoundButton() {
  // Exactly one of the two buttons shows, depending on whether the volume is zero.
  musicOn->SetActive(GameManager_2::GlobalVolume() != 0);
  musicOff->SetActive(GameManager_2::GlobalVolume() == 0);
}

}  // namespace lumo::shell
