/*
 * Checks a typed number against the room's secret code. Digits gather on the display, and the
 * enter key starts a routine that compares them, shows the verdict and plays a sound. A match is
 * passed on to the game, while a miss clears the display for another try. isChecking is shared by
 * these steps and holds off digits and further checks while a verdict is showing.
 */
#include "objects/town_services/bank/IOKeyboard.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"
#include "engine/ui/Text.h"
#include "objects/library/locks/IOSecretCode.h"
#include "objects/town_services/bank/VaultParts.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(IOKeyboard);

void IOKeyboard::Init() {
  onReleaseFilter.Reset();
  if (iSystem) secretCode = iSystem->GetNode().GetInChildren<library::IOSecretCode>();
  isChecking = false;
  StartGame();
  winSound = SoundManager::GetAudioKey(winSound, "");
  lossSound = SoundManager::GetAudioKey(lossSound, "");
  SettingsIsystem();
}

// A check that was cut short, or a right code, would otherwise leave the digit keys dead the next time it is shown.
void IOKeyboard::OnEnable() {
  IObject::OnEnable();
  isChecking = false;
  StartGame();
}

void IOKeyboard::Displaytext(const Text& key) {
  if (!isChecking && displaytext) displaytext->text += key.text;
}

void IOKeyboard::StartGame() const {
  if (displaytext) displaytext->text = kPlaceholder;
}

RoutineHandle IOKeyboard::CheckCode(Component& enterKey) {
  if (isChecking) return {};
  return enterKey.Start(CheckingCode());
}

Routine IOKeyboard::CheckingCode() {
  isChecking = true;
  // Read afresh at each check and compared as text: a code of 42 matches 42 but not 042. With no
  // note found, myCode is empty and the check is always denied.
  myCode = secretCode ? std::to_string(secretCode->code) : std::string();
  if (displaytext && !myCode.empty() && displaytext->text == myCode) {
    displaytext->text = "Access granted";
    co_await Seconds(1);
    PlayGameSound(winSound);
    co_await Seconds(1);
    if (const Ref<IVaultGame> game = minigame ? minigame->Get<IVaultGame>() : nullptr) game->GameWin();
    // Leaves isChecking set, so keys do nothing more until the keyboard is enabled again.
    co_return;
  }
  if (displaytext) displaytext->text = "Access denied";
  co_await Seconds(1);
  PlayGameSound(lossSound);
  co_await Seconds(1);
  if (displaytext) displaytext->text.clear();
  // Released only after the display is cleared, so no digit is added to the verdict.
  isChecking = false;
}

void IOKeyboard::PlayGameSound(const Sound& snd) const {
  if (snd) PlaySound(snd);
}

void IOKeyboard::SettingsIsystem() const {
  for (const Ref<Node>& child : GetNode().Children()) JoinHub(*child, iSystem);
}

}  // namespace lumo::services
