/*
 * Has the child tap the numbers 1 to 5 in rising order on a shuffled panel, which wins the vault
 * that showed it. A button passes its label's text to CheckingNumber, which marks the button and
 * then moves on, wins after 5 or deals afresh. Panel and vault are linked through gameVault:
 * StartPanel sets it, PanelIsMine compares it and ForgetPanel clears it, so a panel found by
 * several vaults answers to the one that started it last.
 */
#include "minigames/NumberGame.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "engine/ui/Text.h"
#include "minigames/PanelKeys.h"
#include "objects/town_services/ServiceParts.h"

namespace lumo::minigames {

using core::SoundManager;

LUMO_DEFINE(NumberGame);
LUMO_DEFINE(NumberButton);
LUMO_DEFINE(CloseNumberGame);
LUMO_DEFINE(IONumberGameVault);

namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

// The game

void NumberGame::Init() {
  btns = GetNode().GetAllInChildren<NumberButton>();
  winSound = SoundManager::GetAudioKey(winSound, "");
  lossSound = SoundManager::GetAudioKey(lossSound, "");
  SettingIsystem();
  startGame();
}

// Taps on the panel stop here and do not reach the room behind it.
bool NumberGame::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) { return true; }

void NumberGame::startGame() {
  std::vector<std::string> left = {"1", "2", "3", "4", "5"};
  for (const Ref<Text>& text : numbers) {
    if (left.empty()) break;
    // Numbers are drawn without being put back: index 2 on the first draw gives 3 and leaves 1, 2,
    // 4 and 5, so none is dealt twice.
    const int pick = Random().Range(0, static_cast<int>(left.size()));
    if (text) text->text = left[pick];
    left.erase(left.begin() + pick);
  }
  for (const Ref<NumberButton>& button : btns) {
    if (button) button->ResetImgColor();
  }
  checkNumber = 1;
  isReseting = false;
}

void NumberGame::CheckingNumber(const std::string& n, NumberButton& btn) {
  if (isReseting) return;
  // The label must hold the bare number. After 1 the next one expected is 2, so a tap on 3, or a
  // second one on 1, is wrong and starts all over.
  if (n == std::to_string(checkNumber)) {
    btn.Mark(kGreen);
    ++checkNumber;
    if (n == "5") Start(GameWinning());
    return;
  }
  btn.Mark(kRed);
  PlayIfAny(*this, lossSound);
  Start(ResetGame());
}

Routine NumberGame::GameWinning() {
  PlayIfAny(*this, winSound);
  co_await Seconds(kWin);
  // Tested after the wait, as ForgetPanel may have cleared it in the meantime.
  if (gameVault) gameVault->GameWin();
}

Routine NumberGame::ResetGame() {
  // Taps are ignored until the new deal, so the red mark stays to be seen.
  isReseting = true;
  co_await Seconds(kPause);
  startGame();
  isReseting = false;
}

void NumberGame::SettingIsystem() const {
  for (const Ref<Node>& child : GetNode().Children()) services::JoinHub(*child, iSystem);
}

// The buttons

void NumberButton::Init() { MakeKey(*this, tapSound); }

bool NumberButton::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  PlayIfAny(*this, tapSound);
  if (numberGame && number) numberGame->CheckingNumber(number->text, *this);
  return true;
}

// Alpha 0 makes the mark invisible, not white.
void NumberButton::ResetImgColor() const { Mark(Color{1, 1, 1, 0}); }

void NumberButton::Mark(Color color) const {
  if (selectImg) selectImg->color = color;
}

void CloseNumberGame::Init() { MakeKey(*this, tapSound); }

bool CloseNumberGame::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  PlayIfAny(*this, tapSound);
  if (gameToClose && gameToClose->gameVault) gameToClose->gameVault->CloseGame();
  return true;
}

// The vault

NumberGame* IONumberGameVault::Panel() const { return panelNode ? panelNode->Get<NumberGame>().Get() : nullptr; }

Ref<Node> IONumberGameVault::FindPanel() const {
  if (!iSystem) return {};
  const Ref<NumberGame> found = iSystem->GetNode().GetInChildren<NumberGame>(Search::All);
  return found ? found->GetNode() : Ref<Node>();
}

void IONumberGameVault::StartPanel() {
  if (NumberGame* const game = Panel()) {
    game->startGame();
    game->gameVault = *this;
  }
}

bool IONumberGameVault::PanelIsMine() const {
  const NumberGame* const game = Panel();
  return game && game->gameVault.Get() == this;
}

void IONumberGameVault::ForgetPanel() {
  if (NumberGame* const game = Panel()) game->gameVault = nullptr;
}

}  // namespace lumo::minigames
