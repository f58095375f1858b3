/*
 * Runs a bathroom's water and flushing: a shower for one bather, a toilet, tissues, a shower tap
 * and a bottle of soap. The shower starts its spray, smoke and sound when it accepts a bather and
 * ends them through a delayed routine, whose handle lets the next bather cancel it. The toilet
 * asks a flushable thing to dispose of itself through OnDump and offers anything else to the chair
 * it derives from. The shower tap's state is shown by UpdateState, so a change to the number has
 * no effect on spray or sound until that is called.
 */
#include "objects/care_home/apartment/BathroomDevices.h"

#include "core/entities/RestPoint.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Define.h"
#include "objects/library/doors/IOAnimatedDoor.h"

namespace lumo::apartment {

using namespace core;

namespace {

constexpr float kSprayRunning = 600;  // drops a second
constexpr float kSprayFading = 100;
constexpr float kFadeSeconds = 1;

}  // namespace

LUMO_DEFINE(Shower_Apartment);
LUMO_DEFINE(IOToilet);
LUMO_DEFINE(IOTissueSheet);
LUMO_DEFINE(IOShowerTap);
LUMO_DEFINE(IOSoapBottle);

// The shower

void Shower_Apartment::Init() {
  SmokeChamber::Init();
  audioSc = GetNode().Add<AudioSource>();
}

bool Shower_Apartment::OnHandleInteractee(IObject& interactee) {
  if (child) return false;
  // The base class's answer is not used: IsHighEnough decides, and a refusal leaves `door` and
  // `child` as they were.
  SmokeChamber::OnHandleInteractee(interactee);
  if (!IsHighEnough(interactee)) return false;
  SetSpray(kSprayRunning);
  // A fade left by the last bather would otherwise run out under the new one and switch off the
  // spray, smoke and sound.
  if (cor) cor.Stop();
  // Off and on again, so that the spray starts afresh.
  if (ps) ps->GetNode().SetActive(false);
  ShowSmoke(false);
  if (door) {
    ++door->currentState;
    door->UpdateState();
    door->TapSound();
  }
  if (ps) ps->GetNode().SetActive(true);
  ShowSmoke(true);
  EnableSound();
  child = interactee;
  return true;
}

void Shower_Apartment::OnChildRemoved(IEntity& removed) {
  // Only the bather's own leaving ends the water; the removal of anything else changes nothing.
  if (child != &removed) return;
  Restart(cor, StopingPS());
  child = nullptr;
}

void Shower_Apartment::EnableSound() {
  audioSc->Stop();
  // The source is emptied before the lookup, so a key without a clip ends in silence and not with
  // the previous sound still loaded.
  audioSc->clip = {};
  const Sound water = SoundManager::GetAudioClip(gamesound.Key.Key());
  if (!water) return;
  AudioObject{.Key = water, .loop = gamesound.loop, .volume = gamesound.volume}.PlayOn(*audioSc);
}

void Shower_Apartment::DisableSound() const {
  if (audioSc->IsPlaying()) audioSc->Stop();
}

Routine Shower_Apartment::StopingPS() {
  // The spray drops from 600 to 100 for one second. If `cor` is stopped during that wait, nothing
  // after it runs and the water stays on.
  SetSpray(kSprayFading);
  co_await Seconds(kFadeSeconds);
  if (ps) ps->GetNode().SetActive(false);
  ShowSmoke(false);
  DisableSound();
}

void Shower_Apartment::SetSpray(float rate) const {
  if (ps) ps->rate = rate;
}

// The toilet

void IOToilet::Init() {
  IOChair::Init();
  flushSound = SoundManager::GetAudioKey(flushSound, "toilet flush");
}

bool IOToilet::OnHandleInteractee(IObject& interactee) {
  if (ISChild()) return false;
  if (interactee.As<IFlushable>()) {
    // A flushable thing that refuses to be dumped is refused here too, never seated. After a
    // successful OnDump it may already be destroyed, so it must not be used again.
    if (!interactee.OnDump()) return false;
    if (animator1) animator1->Replay("PlayFlush");
    return true;
  }
  return IOChair::OnHandleInteractee(interactee);
}

bool IOToilet::OnObstructInteractee(IObject& interactee) {
  // A thing let go level with the toilet's bottom or higher is dropped to that line, one unit in
  // front; one let go lower is not handled.
  if (interactee.Bottom() < Bottom()) return false;
  interactee.DropTo(Bottom(), Position().z - 1);
  return true;
}

void IOToilet::OnChildRemoved(IEntity& removed) {
  PlaySound(flushSound);
  IOChair::OnChildRemoved(removed);
  if (animator1) animator1->Replay("PlayFlush");
}

// The toilet paper

void IOTissueSheet::Init() {
  IOSimple::Init();
  id = ID::TISSUE;
  onReleaseFilter.AddInteractors({ID::TOILET});
}

bool IOTissueSheet::OnDump() {
  DestroySceneObject();
  return true;
}

// The shower tap

void IOShowerTap::Init() {
  // Unlike a real tap, this does not advance the state: it shows the present one, so 0 starts with
  // the water off.
  if (simulateTapOnStart) UpdateState();
}

Ref<IObject> IOShowerTap::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // The three pointer handlers skip the base class when the tap is static, but OnTap does not look
  // at `isStatic`, so a fixed tap still turns.
  return isStatic ? nullptr : IOSimple::OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> IOShowerTap::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IOSimple::OnPointerDrag(worldPoint, pointerId);
}

Ref<IObject> IOShowerTap::OnPointerUp(Vec2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IOSimple::OnPointerUp(worldPoint, pointerId);
}

bool IOShowerTap::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  ++currentState;
  UpdateState();
  return true;
}

// Wraps the state before showing it: a tap at 1 gives 2, which becomes 0. Adding 2 is for negative
// numbers, since -1 % 2 is -1 in C++ and (-1 + 2) % 2 gives 1.
void IOShowerTap::UpdateState() {
  // A damaged file may hold any number.
  currentState = ((currentState % 2) + 2) % 2;
  const bool on = currentState == 1;
  if (showerParticleEffect) {
    if (on) {
      showerParticleEffect->GetNode().SetActive(true);
      showerParticleEffect->Play();
    } else {
      showerParticleEffect->Stop();
    }
  }
  // The handle turns, where it has a picture that can.
  if (const Ref<Animator> handle = Get<Animator>()) {
    const std::string state = fmt::format("anim{}", currentState);
    if (handle->HasState(state)) handle->Play(state);
  }
  if (showerAudio) {
    if (on) {
      showerAudio->Play();
    } else {
      showerAudio->Stop();
    }
  }
}

// The soap

void IOSoapBottle::Init() {
  IOSimpleTap::Init();
  MergeId = mergerID = ID::MergeID::SOAP;
}

}  // namespace lumo::apartment
