/*
 * Compares a stored marker with the present one and shows the reset panel if they differ.
 * ResetData erases the storage and stores the marker, so the panel does not come back at the next
 * start.
 */
#include "shell/screens/GameUpdater.h"

#include "engine/scene/Define.h"
#include "engine/system/Settings.h"
#include "shell/storage/StorageManager.h"

namespace lumo::shell {
namespace {

constexpr std::string_view kResetKey = "reset_key";
constexpr std::string_view kResetValue = "v17";
constexpr std::string_view kVersionKey = "Version";
constexpr float kResetAnimationTime = 10;  // seconds

}  // namespace

LUMO_DEFINE(GameUpdater);

void GameUpdater::OnStart() {
  Settings& settings = Service<Settings>();
  // With nothing saved there is nothing to erase, so the marker is set before the check and no
  // panel appears.
  if (StorageManager::IsStorageEmpty()) settings.SetString(kResetKey, kResetValue);
  if (resetPanel && settings.GetString(kResetKey) != kResetValue) resetPanel->SetActive(true);
}

void GameUpdater::ResetData() {
  resetAnim->SetActive(true);
  // The panel closes at once, while the animation stays for ten seconds.
  After(kResetAnimationTime, [this] { resetAnim->SetActive(false); });
  StorageManager::EraseEverything();
  Service<Settings>().SetString(kResetKey, kResetValue);
  Service<Settings>().SetFloat(kVersionKey, newAvailableVersion);
  CloseResetPanel();
}

void GameUpdater::CloseResetPanel() {
  if (resetPanel) resetPanel->SetActive(false);
}

}  // namespace lumo::shell
