/*
 * Moves a see-saw and a swing in answer to riders joining and leaving their seats. Both subscribe
 * to their seats' events at Init. The see-saw counts its riders afresh at each event and runs one
 * tilt routine at a time, rocking for two and tipping for one. The swing leaves the motion to its
 * animator and plays a creak beside it.
 */
#include "objects/care_home/playground_pool/Rides.h"

#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Easing.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "engine/system/Math.h"
#include "objects/library/seats/IOChair.h"

namespace lumo::care_home {

using namespace core;

LUMO_DEFINE(IOSeeSaw);
LUMO_DEFINE(IOSwing);

// The see-saw

void IOSeeSaw::Init() {
  for (const Ref<library::IOChair>& seat : {leftChair, rightChair}) {
    if (!seat) continue;
    seat->OnObjectAdded.Add(this, [this](IObject&) { OnCharacterAttachedToSeeSaw(); });
    seat->OnObjectRemoved.Add(this, [this] { OnCharacterRemovedFromSeeSaw(); });
  }
  squeakSound = SoundManager::GetAudioKey(squeakSound, "");
}

float IOSeeSaw::TiltAngle() const { return GetNode().LocalAngle(); }

// Counted from the seats, not from the events: a rider lifted off before landing raises only the second.
int IOSeeSaw::Riders() const {
  return (leftChair && leftChair->ISChild() ? 1 : 0) + (rightChair && rightChair->ISChild() ? 1 : 0);
}

void IOSeeSaw::OnCharacterAttachedToSeeSaw() {
  PlaySound(squeakSound);
  // Restart replaces the running tilt, so that two routines never turn the same node against each
  // other.
  Restart(tilt, Riders() == 2 ? TriggerSeeSawAction() : TriggerSeeSawOneSide());
}

void IOSeeSaw::OnCharacterRemovedFromSeeSaw() {
  // Nothing is started for a rider who stays behind: the rocking loop sees that the count is no
  // longer two and goes on to the one-sided tilt itself.
  if (Riders() == 0) tilt.Stop();
}

Routine IOSeeSaw::TriggerSeeSawAction() {
  // The present tilt becomes a share of the way from left to right: with angles 20 and -20, a
  // level board gives 0.5. From there d only grows, and PingPong folds it back, so 1.25 counts as
  // 0.75 on the return.
  float d = InverseLerp(leftAngle, rightAngle, TiltAngle());
  const Quat left = RotationZ(leftAngle);
  const Quat right = RotationZ(rightAngle);
  while (Riders() == 2) {
    d += kFrameTime;
    GetNode().SetLocalRotation(Slerp(left, right, Eased(Ease::inOutQuad, PingPong(d, 1))));
    co_await NextFrame();
  }
  co_await TriggerSeeSawOneSide();
}

Routine IOSeeSaw::TriggerSeeSawOneSide() {
  if (Riders() == 0) co_return;
  const bool leftTaken = leftChair && leftChair->ISChild();
  const float target = leftTaken ? rightAngle : leftAngle;
  float d =
      leftTaken ? InverseLerp(leftAngle, rightAngle, TiltAngle()) : InverseLerp(rightAngle, leftAngle, TiltAngle());
  const Quat start = GetNode().LocalRotation();
  const Quat end = RotationZ(target);
  while (d <= 1) {
    d += kFrameTime;
    // The last step may carry d past 1, so it is capped and the board ends exactly at its target
    // angle.
    GetNode().SetLocalRotation(Slerp(start, end, Eased(Ease::inOutQuad, std::min(d, 1.0F))));
    co_await NextFrame();
  }
}

// The swing

void IOSwing::Init() {
  id = ID::SWING_CHAIR;
  if (!anim) anim = Get<Animator>();
  // The source is added here without a condition, which is why the sound methods use it without a
  // null check.
  audioS = GetNode().Add<AudioSource>();
  if (chair) {
    chair->OnObjectAdded.Add(this, [this](IObject& rider) { PlayAnimation(rider); });
    chair->OnObjectRemoved.Add(this, [this] { OnCharacterRemoved(); });
  }
}

bool IOSwing::IsSwinging() const { return anim && anim->CurrentState() == "anim1"; }

void IOSwing::PlayAnimation(IObject& rider) {
  // Only the picture goes under the swinging part; the seat stays the rider's holder.
  if (parent_Transform) rider.GetNode().SetParent(parent_Transform);
  if (anim) anim->Play("anim1");
  VibratingSound();
}

void IOSwing::VibratingSound() {
  audioS->Stop();
  audioS->clip = Sound();
  // This lookup only tests that the creak exists. If it does not, the source stays stopped with an
  // empty clip.
  const Sound creak = SoundManager::GetAudioClip(VibrationSound.Key.Key());
  if (!creak) return;
  VibrationSound.PlayOn(*audioS);
}

void IOSwing::OnCharacterRemoved() {
  if (anim) anim->Play("anim0");
  audioS->Stop();
}

}  // namespace lumo::care_home
