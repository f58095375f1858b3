/*
 * Gives the taps of animated doors further consequences, and animates a detergent while it hovers
 * over a washing machine. The washing machine lets the base door handle the tap first, then starts
 * a delayed wash or fades one out according to the resulting state. The wardrobe looks at its
 * inner doors before it shuts, and the bed storage looks for sleepers before it leaves state 0.
 */
#include "objects/care_home/apartment/DoorFurniture.h"

#include <algorithm>

#include "core/entities/IEBed.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Define.h"
#include "objects/library/containers/IOBasket.h"

namespace lumo::apartment {

using namespace core;

namespace {

constexpr int kClosed = 0;
constexpr int kOpen = 1;
constexpr float kWashingFoam = 3;  // bubbles a second
constexpr float kFadingFoam = 1;

}  // namespace

LUMO_DEFINE(WashingMachine);
LUMO_DEFINE(Detergent_Apt);
LUMO_DEFINE(MultipleDoors);
LUMO_DEFINE(IOBedStorage);

// The washing machine

void WashingMachine::Init() {
  IOAnimatedDoor::Init();
  id = ID::WASHING_MACHINE;
  // Foam starts hidden however the scene was set up; WashClothes switches it on.
  if (foam) foam->GetNode().SetActive(false);
  audioSc = GetNode().Add<AudioSource>();
}

bool WashingMachine::OnTap(Vec2 worldPoint, int pointerId) {
  IOAnimatedDoor::OnTap(worldPoint, pointerId);
  // Read after the base class has dealt with the tap, so this is the state the tap led to, not the
  // one it found.
  if (currentState == kOpen) {
    if (wheel) wheel->Play("anim0");
    Restart(cor, StopParticleSystem());
  } else if (basket && basket->slot && !basket->HeldObjects(basket->slot).empty()) {
    Start(WashClothes());
  }
  return false;
}

Routine WashingMachine::WashClothes() {
  // Stopping a fade that is still waiting leaves its thin foam and the sound running until this
  // routine takes them over a second later.
  cor.Stop();
  co_await Seconds(1);
  EnableSound();
  if (wheel && currentState == kClosed) wheel->Play("anim1");
  if (foam) foam->GetNode().SetActive(true);
  SetFoam(kWashingFoam);
}

Routine WashingMachine::StopParticleSystem() {
  // The foam thins from 3 bubbles a second to 1 before it disappears, and the sound lasts until
  // the same moment.
  SetFoam(kFadingFoam);
  co_await Seconds(1);
  if (foam) foam->GetNode().SetActive(false);
  DisableSound();
}

void WashingMachine::EnableSound() {
  audioSc->Stop();
  // With the old clip cleared first, a key that finds no clip leaves the machine silent.
  audioSc->clip = {};
  const Sound clip = SoundManager::GetAudioClip(sound.Key.Key());
  if (!clip) return;
  AudioObject{.Key = clip, .loop = sound.loop, .volume = sound.volume}.PlayOn(*audioSc);
}

void WashingMachine::DisableSound() const {
  if (audioSc->IsPlaying()) audioSc->Stop();
}

void WashingMachine::SetFoam(float rate) const {
  if (foam) foam->rate = rate;
}

// The detergent

void Detergent_Apt::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({ID::WASHING_MACHINE});
}

bool Detergent_Apt::OnHoverEnter(IEntity& interactor) {
  // Claims the hover for washing machines alone; OnHover must give the same answer for as long as
  // the hover lasts.
  if (interactor.id != ID::WASHING_MACHINE) return false;
  if (anim) anim->Play("anim1");
  return true;
}

bool Detergent_Apt::OnHover(IEntity& interactor) { return interactor.id == ID::WASHING_MACHINE; }

void Detergent_Apt::OnHoverExit(IEntity& /*interactor*/) {
  if (anim) anim->Play("anim0");
}

// The wardrobe with doors inside

bool MultipleDoors::OnTap(Vec2 worldPoint, int pointerId) {
  // Tells the outcome of the latest tap only: false after one that an open inner door blocked,
  // true after any other.
  alldoorclosed = true;
  if (currentState == kClosed) return IOAnimatedDoor::OnTap(worldPoint, pointerId);
  // Null entries and an empty list count as shut, so a wardrobe without inner doors can always be
  // closed.
  const bool innerOpen = std::ranges::any_of(
      insidedoors, [](const Ref<library::IOAnimatedDoor>& door) { return door && door->currentState != kClosed; });
  if (innerOpen) {
    alldoorclosed = false;
    return true;
  }
  // The state is set, not stepped, so any open state, be it 1 or 2, goes straight to 0.
  currentState = kClosed;
  UpdateState();
  TapSound();
  return false;
}

// The fold-away bed

bool IOBedStorage::OnTap(Vec2 worldPoint, int pointerId) {
  // Cleared at each tap and set again only when the tap finds a state other than 0, so a tap that
  // a sleeper blocks at state 0 leaves it false.
  characterpresent = false;
  if (currentState == kClosed) {
    if (AnyoneInBed()) return true;
    IOAnimatedDoor::OnTap(worldPoint, pointerId);
    return true;
  }
  // The beds are switched on before the door moves. On this path a sleeper does not hold the door
  // back; the answer only goes into `characterpresent` and the return value.
  for (const Ref<IEBed>& each : bed) {
    if (each) each->GetNode().SetActive(true);
  }
  characterpresent = AnyoneInBed();
  IOAnimatedDoor::OnTap(worldPoint, pointerId);
  return characterpresent;
}

bool IOBedStorage::AnyoneInBed() const {
  return std::ranges::any_of(bed, [](const Ref<IEBed>& each) { return each && each->IsCharacterPresent(); });
}

}  // namespace lumo::apartment
