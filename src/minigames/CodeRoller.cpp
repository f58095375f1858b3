/*
 * Turns finger drags and button taps into a string of digits and compares it with the secret code.
 * The dial works out a digit from its angle and writes it to a label; the select button copies
 * that label to the display, while a number button enters its own text and swings the dial round.
 * The display's text is the sole store of what was entered, so a result message replaces it. After
 * a pause, a right code calls the vault and a wrong one clears the display and sends the dial
 * back.
 */
#include "minigames/CodeRoller.h"

#include <algorithm>
#include <cmath>

#include "core/sound/SoundManager.h"
#include "engine/scene/Define.h"
#include "engine/ui/Text.h"
#include "minigames/PanelKeys.h"
#include "objects/town_services/ServiceParts.h"
#include "objects/town_services/bank/IOBigVault.h"

namespace lumo::minigames {

using core::SoundManager;

LUMO_DEFINE(IORollingGame);
LUMO_DEFINE(IOnumberRolling);
LUMO_DEFINE(RollerNumber);
LUMO_DEFINE(SelectNumber);
LUMO_DEFINE(IOCheckCode);
LUMO_DEFINE(CloseGame);

// The game

void IORollingGame::Init() {
  if (displayText) displayText->text.clear();
  winSound = SoundManager::GetAudioKey(winSound, "");
  lossSound = SoundManager::GetAudioKey(lossSound, "");
  SettingIsystem();
}

// Taps on the panel stop here and do not reach the room behind it.
bool IORollingGame::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) { return true; }

void IORollingGame::StartGame() {
  if (displayText) displayText->text.clear();
  if (roller) roller->ResetRoller();
  isReseting = false;
}

void IORollingGame::EnterNumber(const std::string& txt) {
  // No length limit applies, so one digit too many makes the comparison fail.
  if (!isReseting && displayText) displayText->text += txt;
}

void IORollingGame::CheckingNumber() {
  if (displayText && displayText->text == secretCode) {
    displayText->text = "Opening... ";
    PlayGameSound(winSound);
    Start(GameWinning());
    return;
  }
  if (displayText) displayText->text = "Wrong Code ";
  PlayGameSound(lossSound);
  Start(ResetGame());
}

Routine IORollingGame::GameWinning() {
  co_await Seconds(kPause);
  if (gameVault) gameVault->GameWin();
}

Routine IORollingGame::ResetGame() {
  // Raised before the wait, so that digits tapped while the message shows are not added to it.
  isReseting = true;
  co_await Seconds(kPause);
  StartGame();
  isReseting = false;
}

void IORollingGame::PlayGameSound(const Sound& snd) const {
  if (snd) PlaySound(snd);
}

void IORollingGame::SettingIsystem() const {
  for (const Ref<Node>& child : GetNode().Children()) services::JoinHub(*child, iSystem);
}

// The dial

void IOnumberRolling::Init() {
  const Vec3 at = Position();
  refPosition = Vec2(at.x, at.y);
  if (selectNumber) selectNumber->text = "1";
}

void IOnumberRolling::IUpdate() {
  // The label follows the angle only under a finger; a dial turning by itself leaves it alone.
  if (isDragging) SetNumber();
  IObject::IUpdate();
}

Ref<core::IObject> IOnumberRolling::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // Otherwise the running turn would pull the dial back against the finger.
  cor.Stop();
  isDragging = true;
  startPosition = worldPoint - refPosition;
  return IObject::OnPointerDown(worldPoint, pointerId);
}

Ref<core::IObject> IOnumberRolling::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  endPosition = worldPoint - refPosition;
  const float from = std::hypot(startPosition.x, startPosition.y);
  const float to = std::hypot(endPosition.x, endPosition.y);
  // A finger on the very centre gives no direction to turn by.
  if (from > 0 && to > 0) {
    // Rounding can push the quotient just past 1, where acos gives NaN, which would then spoil the
    // node's angle.
    const float dot =
        std::clamp(((startPosition.x * endPosition.x) + (startPosition.y * endPosition.y)) / (from * to), -1.0F, 1.0F);
    angle = std::acos(dot);
    // The arc cosine has no sign; the cross product supplies it. From (1, 0) to (0, 1) it is 1, so
    // the dial turns +90 degrees.
    const float cross = (startPosition.x * endPosition.y) - (startPosition.y * endPosition.x);
    const float degrees = angle * 57.29578F * (cross < 0 ? -1.0F : 1.0F);
    GetNode().SetAngle(GetNode().Angle() + degrees);
  }
  // Each drag adds only the turn since the last one.
  startPosition = endPosition;
  return IObject::OnPointerDrag(worldPoint, pointerId);
}

Ref<core::IObject> IOnumberRolling::OnPointerUp(Vec2 worldPoint, int pointerId) {
  isDragging = false;
  SetNumber();
  return IObject::OnPointerUp(worldPoint, pointerId);
}

void IOnumberRolling::TurnTo(float target) {
  cor.Stop();
  cor = Start(RotateRoller(target == 0 ? 360 : target));
}

Routine IOnumberRolling::RotateRoller(float target) {
  // It holds at the angle until the next press or turn.
  while (true) {
    const float left = DeltaAngle(GetNode().Angle(), target);
    // At most 4 degrees a frame: 90 degrees takes 22 full steps and a last one of 2.
    GetNode().SetAngle(GetNode().Angle() + std::clamp(left, -kTurnStep, kTurnStep));
    co_await NextFrame();
  }
}

void IOnumberRolling::ResetRoller() {
  TurnTo(360);
  // Set by hand, since the turn itself does not update the label.
  if (selectNumber) selectNumber->text = "1";
}

void IOnumberRolling::SetNumber() const {
  const std::string digit = DigitAt(GetNode().Angle());
  if (selectNumber && !digit.empty()) selectNumber->text = digit;
}

std::string IOnumberRolling::DigitAt(float degrees) {
  // Brings any angle into 0 to 360, negative ones too: -45 becomes 315, which reads as 2.
  const float z = std::fmod(std::fmod(degrees, 360.0F) + 360.0F, 360.0F);
  if (z > 350 || z < 10) return "1";
  // Counter-clockwise from the top: 8 at 45 degrees, and so on down to 2 at 315.
  for (int digit = 8; digit >= 2; --digit) {
    const float middle = 45.0F * static_cast<float>(9 - digit);
    if (z > middle - 10 && z < middle + 10) return std::to_string(digit);
  }
  return {};
}

// The buttons

void RollerNumber::Init() { MakeKey(*this, tapSound); }

bool RollerNumber::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  PlayIfAny(*this, tapSound);
  if (roller) roller->TurnTo(rotationAngle);
  if (rollingGame && number) rollingGame->EnterNumber(number->text);
  return true;
}

void SelectNumber::Init() { MakeKey(*this, tapSound); }

bool SelectNumber::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  PlayIfAny(*this, tapSound);
  // Between two digits the label still holds the last one, and that is entered.
  if (rollingGame && selectText) rollingGame->EnterNumber(selectText->text);
  return true;
}

void IOCheckCode::Init() { MakeButton(*this); }

bool IOCheckCode::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (rollingGame) rollingGame->CheckingNumber();
  return true;
}

void CloseGame::Init() { MakeButton(*this); }

bool CloseGame::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (bigVault) bigVault->CloseGame();
  return true;
}

}  // namespace lumo::minigames
