/*
 * Deals small sums with several answers to pick from, and opens vault doors when the right one is
 * tapped. Sum::Deal writes the question and the options, an option button passes its text to its
 * panel, and Judge compares that text with the result and shows a marker. After a pause the
 * panel's routine reports a win to its vault or deals a new sum, with isChecking and isReseting
 * shutting out further answers meanwhile. The classroom board runs the same quiz with no door
 * behind it, and the mirror is a vault that uses only the keypad.
 */
#include "minigames/MathsGames.h"

#include <algorithm>

#include "core/TransformExtension.h"
#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "engine/ui/Text.h"
#include "minigames/PanelKeys.h"
#include "objects/library/drawing/Drawable.h"
#include "objects/library/locks/IOSecretCode.h"
#include "objects/town_services/ServiceParts.h"
#include "objects/town_services/bank/IOKeyboard.h"
#include "shell/SceneBuilder.h"

namespace lumo::minigames {

using core::Show;
using core::SoundManager;

LUMO_DEFINE(Quiz);
LUMO_DEFINE(BankVault_Minigame);
LUMO_DEFINE(Restaurant_MirrorFeature);
LUMO_DEFINE(MathsGame);
LUMO_DEFINE(MathsGame_2);
LUMO_DEFINE(IOMathsGameVault);
LUMO_DEFINE(IOMathBoard);
LUMO_DEFINE(MathsOptionButton);
LUMO_DEFINE(MathsOptionButton_2);
LUMO_DEFINE(closeMathGame);
LUMO_DEFINE(CloseMathGame_2);
LUMO_DEFINE(CodeChecking);

namespace {

constexpr const char* kBlank = "  ";

}  // namespace

// The sum

Sum Sum::Deal(Text* questionText, const std::vector<Ref<Text>>& options, bool smallTimes) {
  RandomGenerator& random = Random();
  // Range leaves out its upper bound, as the pick from the options further down relies on, so both
  // terms run from 1 to 9.
  Sum sum{.a = random.Range(1, 10), .b = random.Range(1, 10)};
  int first = sum.a;
  int second = sum.b;
  std::string sign;
  switch (random.Range(0, 3)) {
    case 0:
      sum.c = sum.a + sum.b;
      sign = "+";
      break;
    case 1:
      // The second term is drawn from the other side of the first, so the two are never equal and
      // the result is at least 1. With a = 4 and b = 8 the question reads 8 - 4, while a and b
      // stay as drawn.
      sum.b = sum.a <= 6 ? random.Range(7, 10) : random.Range(1, 6);
      first = std::max(sum.a, sum.b);
      second = std::min(sum.a, sum.b);
      sum.c = first - second;
      sign = "-";
      break;
    default:
      if (smallTimes) {
        // Terms of at most 3 and 5 keep the product to 15 or less, against 81 otherwise.
        sum.a = random.Range(1, 4);
        sum.b = random.Range(1, 6);
      }
      first = sum.a;
      second = sum.b;
      sum.c = sum.a * sum.b;
      sign = "X";
      break;
  }
  if (questionText) {
    questionText->text = kBlank + std::to_string(first) + " " + sign + " " + std::to_string(second) + " = ";
  }
  const int c = sum.c;
  const int label0 = std::max(c - 2, 0);
  // For c = 5 the labels are 3, 4, then 2 or 1, 7 and 6. For c = 1 the first is held at 0, and the
  // second becomes 1 rather than another 0.
  const int labels[] = {label0, c == 1 ? 1 : c - 1, label0 - (random.Chance(0.5F) ? 1 : 2), c + 2, c + 1};
  const int count = static_cast<int>(options.size());
  for (int i = 0; i < count && i < 5; ++i) {
    if (options[i]) options[i]->text = std::to_string(labels[i]);
  }
  // One of them, any one, is the answer; another may be it too.
  if (count > 0) {
    // Written over whatever label stood there, so the right answer can turn up at any position.
    if (const Ref<Text>& answer = options[random.Range(0, count)]) answer->text = std::to_string(c);
  }
  return sum;
}

// The quiz

void Quiz::Init() {
  if (questionText) questionText->text = kBlank;
  Show(right, false);
  Show(wrong, false);
  isChecking = false;
  isReseting = false;
}

void Quiz::StartGame() {
  Show(right, false);
  Show(wrong, false);
  const Sum sum = Sum::Deal(questionText.Get(), options, SmallTimes());
  a = sum.a;
  b = sum.b;
  c = sum.c;
  // Cleared here too, so that a freshly dealt sum takes answers at once.
  isChecking = false;
  isReseting = false;
}

void Quiz::ShowMarkers(bool isRight) const {
  Show(right, isRight);
  Show(wrong, !isRight);
}

bool Quiz::Judge(const std::string& ans) {
  // Left set on return: the calling routine clears it after its pause, and until then further
  // answers are dropped.
  isChecking = true;
  if (questionText) questionText->text += " " + ans;
  // Compared as text, so an option must hold exactly the digits of the result, with no blanks
  // around them.
  const bool isRight = ans == std::to_string(c);
  ShowMarkers(isRight);
  PlayIfAny(*this, isRight ? winSound : lossSound);
  if (!isRight) isReseting = true;
  return isRight;
}

// The keypad-or-maths vault

void BankVault_Minigame::Init() {
  Show(keyboard ? keyboard->GetNode() : Ref<Node>(), false);
  Show(mathsGame ? mathsGame->GetNode() : Ref<Node>(), false);
  Show(nextSceneBtn, false);
  tapnumber = 0;
  FindNote();
  if (nextSceneBtn) services::JoinHub(*nextSceneBtn, iSystem);
  if (mathsGame) services::JoinHub(mathsGame->GetNode(), iSystem);
  if (keyboard) services::JoinHub(keyboard->GetNode(), iSystem);
  door.Init(*this);
  isVaultOpen = false;
  vaultOpenSound = SoundManager::GetAudioKey(vaultOpenSound, "");
  vaultCloseSound = SoundManager::GetAudioKey(vaultCloseSound, "");
}

void BankVault_Minigame::IUpdate() {
  door.Follow(*this, isVaultOpen, openCollid, slots);
  IObject::IUpdate();
}

// The note is looked up at each tap, as the room may bring it back after the door is set up.
void BankVault_Minigame::FindNote() {
  secretCode = iSystem ? iSystem->GetNode().GetInChildren<library::IOSecretCode>() : nullptr;
  if (keyboard) keyboard->secretCode = secretCode;
}

bool BankVault_Minigame::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (isVaultOpen) {
    door.Swing(false);
    PlayTapSound(vaultCloseSound);
    isVaultOpen = false;
    return false;
  }
  return TogglePanel(true);
}

bool BankVault_Minigame::TogglePanel(bool mayAskSums) {
  // A tap in the middle of a transition ends that one first, so that two never move a panel at
  // once.
  transitionRoutine.Stop();
  // A value of 1 means that a panel was brought out last, so this call sends the same one back.
  if (tapnumber == 1) {
    if (selectedGame) transitionRoutine.TransitionIn(*this, selectedGame);
    tapnumber = 0;
    return true;
  }
  FindNote();
  // The keypad comes up once the note has left state 0; before that the sums are asked, if the
  // caller allows them and there is a quiz panel.
  const bool noteUp = secretCode && secretCode->currentState != 0;
  if (noteUp || !mayAskSums || !mathsGame) {
    // With no keypad to show, tapnumber stays 0 and the next tap tries again.
    if (!keyboard) return true;
    selectedGame = keyboard->GetNode();
    ShowKeypad();
  } else {
    selectedGame = mathsGame->GetNode();
    mathsGame->GetNode().SetActive(true);
    mathsGame->StartGame();
  }
  transitionRoutine.TransitionOut(*this, selectedGame);
  tapnumber = 1;
  return true;
}

// A keypad shown again after a win, or closed during a check, takes digits at once.
void BankVault_Minigame::ShowKeypad() {
  keyboard->GetNode().SetActive(true);
  keyboard->isChecking = false;
  keyboard->StartGame();
}

void BankVault_Minigame::GameWin() {
  // A transition still running could go on moving a panel that is hidden here at once.
  transitionRoutine.Stop();
  Show(keyboard ? keyboard->GetNode() : Ref<Node>(), false);
  Show(mathsGame ? mathsGame->GetNode() : Ref<Node>(), false);
  door.Swing(true);
  PlayTapSound(vaultOpenSound);
  isVaultOpen = true;
  Show(nextSceneBtn, true);
}

void BankVault_Minigame::CloseAllGame() {
  transitionRoutine.Stop();
  if (selectedGame) transitionRoutine.TransitionIn(*this, selectedGame);
  tapnumber = 0;
}

void BankVault_Minigame::PlayTapSound(const Sound& vaultSound) const { PlayIfAny(*this, vaultSound); }

// The mirror

void Restaurant_MirrorFeature::Init() {
  // The base Init is not called: this one does its own set-up and leaves the quiz panel and the
  // next-scene button alone.
  Show(keyboard ? keyboard->GetNode() : Ref<Node>(), false);
  tapnumber = 0;
  FindNote();
  door.Init(*this);
  isVaultOpen = false;
  if (keyboard) services::JoinHub(keyboard->GetNode(), iSystem);
  vaultOpenSound = SoundManager::GetAudioKey(vaultOpenSound, "");
  vaultCloseSound = SoundManager::GetAudioKey(vaultCloseSound, "");
}

bool Restaurant_MirrorFeature::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (isVaultOpen) {
    door.Swing(false);
    PlayTapSound(vaultCloseSound);
    isVaultOpen = false;
    return false;
  }
  // False rules out the sums, so the mirror asks for the code whatever state the note is in.
  return TogglePanel(false);
}

void Restaurant_MirrorFeature::GameWin() {
  transitionRoutine.Stop();
  Show(keyboard ? keyboard->GetNode() : Ref<Node>(), false);
  door.Swing(true);
  PlayTapSound(vaultOpenSound);
  isVaultOpen = true;
}

void Restaurant_MirrorFeature::CloseAllGame() { BankVault_Minigame::CloseAllGame(); }

// The quiz panels

void MathsGame::Init() {
  Quiz::Init();
  winSound = SoundManager::GetAudioKey(winSound, "");
  lossSound = SoundManager::GetAudioKey(lossSound, "");
  SettingIsystem();
}

// The answer is taken by value, because the routine outlives the tap and StartGame rewrites the
// option texts it came from.
Routine MathsGame::CheckAnswer(std::string ans) {
  if (isReseting || isChecking) co_return;
  const bool isRight = Judge(ans);
  co_await Seconds(kJudging);
  if (isRight) {
    if (minigame) minigame->GameWin();
  } else {
    // Only a wrong answer deals a new sum here; after a right one the panel keeps its old sum
    // until the vault starts it again.
    StartGame();
    isReseting = false;
  }
  isChecking = false;
}

void MathsGame::SettingIsystem() const {
  for (const Ref<Node>& child : GetNode().Children()) services::JoinHub(*child, iSystem);
}

void MathsGame_2::Init() {
  Quiz::Init();  // NOLINT(bugprone-parent-virtual-call): this vault's sums sound through its own door, not as a quiz
                 // won
  SettingIsystem();
}

// Taps on the panel stop here and do not reach the room behind it.
bool MathsGame_2::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) { return true; }

Routine MathsGame_2::CheckingAnswer(std::string ans) {
  if (isReseting || isChecking) co_return;
  const bool isRight = Judge(ans);
  co_await Seconds(kJudging);
  if (isRight) {
    // Read after the pause: if the panel was closed in the meantime it reports to no door, and the
    // right answer opens none.
    if (gameVault) gameVault->GameWin();
  } else {
    StartGame();
    isReseting = false;
  }
  isChecking = false;
}

// The maths vault

void IOMathsGameVault::Init() {
  GameVault::Init();
  // Counted as open while the room loads, which IUpdate passes on to the door and its slots.
  // ClosingVault then only clears the flag, with no swing and no sound.
  isOpen = true;
  Start(ClosingVault());
}

Routine IOMathsGameVault::ClosingVault() {
  while (shell::SceneBuilder::IsSceneLoading()) co_await Seconds(kLoadPoll);
  isOpen = false;
}

MathsGame_2* IOMathsGameVault::Panel() const { return panelNode ? panelNode->Get<MathsGame_2>().Get() : nullptr; }

Ref<Node> IOMathsGameVault::FindPanel() const {
  if (!iSystem) return {};
  // Another door may already have switched the shared panel off by the time this one looks for it.
  const Ref<MathsGame_2> found = iSystem->GetNode().GetInChildren<MathsGame_2>(Search::All);
  return found ? found->GetNode() : Ref<Node>();
}

void IOMathsGameVault::StartPanel() {
  if (MathsGame_2* const game = Panel()) {
    game->StartGame();
    // Claiming the panel is also what makes PanelIsMine false for the door that had it before.
    game->gameVault = *this;
  }
}

bool IOMathsGameVault::PanelIsMine() const {
  const MathsGame_2* const game = Panel();
  return game && game->gameVault.Get() == this;
}

void IOMathsGameVault::ForgetPanel() {
  if (MathsGame_2* const game = Panel()) game->gameVault = nullptr;
}

// The classroom board

void IOMathBoard::Init() {
  isStatic = true;
  Quiz::Init();
  winSound = SoundManager::GetAudioKey(winSound, "");
  lossSound = SoundManager::GetAudioKey(lossSound, "");
}

bool IOMathBoard::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  Show(otherCanvas, false);
  if (canvasBoard) canvasBoard->SetActive(!canvasBoard->IsActiveSelf());
  if (drawable) drawable->ResetCanvas();
  // Each tap deals a new sum, whether it shows the board or puts it away.
  StartGame();
  return true;
}

void IOMathBoard::CheckAnswer(int option) {
  // An option out of range or without a text is ignored, so a wrongly wired button does nothing.
  if (option < 0 || option >= static_cast<int>(options.size()) || !options[option]) return;
  Start(CheckingAnswer(options[option]->text));
}

Routine IOMathBoard::CheckingAnswer(std::string ans) {
  if (isReseting || isChecking) co_return;
  Judge(ans);
  // Judge sets this only for a wrong answer; the board deals a new sum after a right one as well.
  isReseting = true;
  co_await Seconds(kJudging);
  StartGame();
  isReseting = false;
  isChecking = false;
}

// The buttons

void MathsOptionButton::Init() { MakeKey(*this, tapSound); }

bool MathsOptionButton::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  PlayIfAny(*this, tapSound);
  // The text on the button is itself the answer, so the button need not know whether it is the
  // right one.
  if (mathsGame && number) Start(mathsGame->CheckAnswer(number->text));
  return true;
}

void MathsOptionButton_2::Init() { MakeKey(*this, tapSound); }

bool MathsOptionButton_2::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  PlayIfAny(*this, tapSound);
  if (mathsGame && number) Start(mathsGame->CheckingAnswer(number->text));
  return true;
}

void closeMathGame::Init() { tapSound = KeyClick(tapSound); }

bool closeMathGame::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (gameToClose) gameToClose->CloseAllGame();
  PlayIfAny(*this, tapSound);
  return true;
}

void CloseMathGame_2::Init() { tapSound = KeyClick(tapSound); }

bool CloseMathGame_2::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  PlayIfAny(*this, tapSound);
  // A panel that reports to no door has nothing to close, and the tap only clicks.
  if (gameToClose && gameToClose->gameVault) gameToClose->gameVault->CloseGame();
  return true;
}

void CodeChecking::Init() { MakeButton(*this); }

bool CodeChecking::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // The keypad does the checking; without one the tap is still taken.
  if (keyboard_panel) keyboard_panel->CheckCode(*this);
  return true;
}

}  // namespace lumo::minigames
