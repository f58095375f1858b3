/*
 * Links the scanner's bed to a screen that slides in and out of view. A character the bed accepts
 * starts the bed's animation and the screen's descent with all spots reset. The seventh spot
 * cleared sends the screen up and, after a pause, the bed out; taking the character off also sends
 * the screen up. Each new slide first stops the screen's running routines, so two never pull
 * against each other.
 */
#include "minigames/Scan.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Define.h"
#include "minigames/Examination.h"

namespace lumo::minigames {

LUMO_DEFINE(MiniGame_MRI);
LUMO_DEFINE(MRISectionMainPanel);
LUMO_DEFINE(IEMRIMachine);

// The screen

void MiniGame_MRI::Place() {
  // Only the first call may measure, while the screen is still where it was laid out: from height
  // 15 the shown place is 3. Measured again after a slide, it would drift down by 12 more.
  if (std::exchange(placed, true)) return;
  count = 0;
  init = GetNode().Position() - Vec3(0, kHeight, 0);
}

void MiniGame_MRI::StartMiniGame() {
  Place();
  StopAllRoutines();
  for (const Ref<MRISectionTumor>& tumor : tumors) {
    if (tumor) tumor->ResetGame();
  }
  count = 0;
  GetNode().SetActive(true);
  move = Start(MiniGame_Enter());
}

void MiniGame_MRI::IncrementCount() {
  if (++count < kToClear) return;
  EndMiniGame();
  // Started after EndMiniGame, which stops all routines and would cancel this one too.
  Start(MiniGame_End_Delay());
}

void MiniGame_MRI::EndMiniGame() {
  Place();
  StopAllRoutines();
  move = {};
  Start(MiniGame_Exit());
}

Routine MiniGame_MRI::MiniGame_Enter() { return SlideTo(init.y); }

Routine MiniGame_MRI::MiniGame_Exit() { return SlideTo(init.y + kHeight); }

// A step a frame toward that height, however far it got on its last slide.
Routine MiniGame_MRI::SlideTo(float y) {
  Node& node = GetNode();
  // Stepping only while farther away than one step means it never overshoots; the rest is closed
  // by the exact placement below.
  while (std::abs(node.Position().y - y) > kStep) {
    const Vec3 at = node.Position();
    node.SetPosition(Vec3(at.x, at.y + (at.y > y ? -kStep : kStep), at.z));
    co_await NextFrame();
  }
  node.SetPosition(Vec3(init.x, y, init.z));
}

Routine MiniGame_MRI::MiniGame_End_Delay() {
  co_await Seconds(kOutAfter);
  if (bed) bed->PlayExitAnimation();
}

// The side of the screen

bool MRISectionMainPanel::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (!mini || !mini->bed || !mini->bed->IsCharacterPresent()) return false;
  mini->StartMiniGame();
  return true;
}

// The scanner's bed

void IEMRIMachine::Init() {
  IEBed::Init();
  audioS = GetNode().GetOrAdd<AudioSource>();
}

bool IEMRIMachine::OnHandleInteractee(core::IObject& interactee) {
  if (!IEBed::OnHandleInteractee(interactee)) return false;
  PlayState(kIn);
  if (mini) mini->StartMiniGame();
  PlayInSound();
  return true;
}

void IEMRIMachine::OnChildRemoved(IEntity& child) {
  IEBed::OnChildRemoved(child);
  PlayState(kLower);
  // This also cancels a bed exit still waiting from a finished scan, so it cannot play over the
  // lowering.
  if (mini) mini->EndMiniGame();
}

void IEMRIMachine::PlayExitAnimation() {
  PlayState(kOut);
  PlayOutSound();
}

void IEMRIMachine::PlayInSound() const { Play(enterGame); }

void IEMRIMachine::PlayOutSound() const { Play(exitGame); }

void IEMRIMachine::PlayState(const char* state) const {
  if (animatorBed) animatorBed->Play(state);
}

void IEMRIMachine::Play(const core::AudioObject& sound) const {
  if (!audioS) return;
  // The previous sound is cut even when the new one is empty.
  audioS->Stop();
  if (sound.Key) sound.PlayOn(*audioS);
}

}  // namespace lumo::minigames
