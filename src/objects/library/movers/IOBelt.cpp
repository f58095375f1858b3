#include "objects/library/movers/IOBelt.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Define.h"

namespace lumo::library {

using namespace core;

namespace {

constexpr float kStartDelay = 0.5F;  // seconds
constexpr float kTravelTime = 5;

}  // namespace

LUMO_DEFINE(IOBelt);

void IOBelt::Init() {
  id = ID::CONVEYOR_BELT_MACHINE;
  animator = GetAnimator();
  audioSc = GetNode().Add<AudioSource>();
}

void IOBelt::IUpdate() {
  const bool isRunning = child.AnyTravels();
  animator->Play(isRunning ? "anim1" : "anim0");
  if (!isRunning && audioSc->IsPlaying()) audioSc->Stop();
}

bool IOBelt::OnHandleInteractee(IObject& interactee) {
  interactee.SetParent(this);
  // What was left lying on the belt has had its ride.
  if (!iSystem->IsRestoring()) {
    gamesound.PlayOn(*audioSc);
    interactee.SetPosition(startPos->Position());
    child.Add(interactee, Start(Move(interactee)));
  }
  interactee.SetLocalPosition(WithZ(interactee.LocalPosition(), restPoint.z));
  return true;
}

/// Gathers speed with time, and loses it as the end comes near.
Routine IOBelt::Move(Ref<IObject> rider) {
  co_await Seconds(kStartDelay);
  for (float time = 0; time <= kTravelTime && rider;) {
    time += kFrameTime;
    rider->SetPosition(Lerp(rider->Position(), endPos->Position(), time * kFrameTime));
    co_await NextFrame();
  }
}

}  // namespace lumo::library
