#include "objects/care_home/babycare_spa_salon/SpaSteam.h"

#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "engine/system/Math.h"
#include "objects/library/doors/IOAnimatedDoor.h"

namespace lumo::care_home {

using namespace core;

namespace {

constexpr float kPuffGrowth = 0.07F;  // particles a second, added for each frame of a puff's two seconds
constexpr float kPuffTime = 2;        // seconds of growth, all shown at once
constexpr float kPuffHold = 5;        // seconds before it falls back
constexpr float kFallStep = 0.1F;     // particles a second, taken off at each step of a fall
constexpr float kTintShare = 0.5F;    // of a frame, the share of the way that one step of tint goes
constexpr float kTintDelay = 2.5F;    // seconds from a drop of oil to the water's change
constexpr float kTintAfter = 0.5F;    // seconds that a tint step lingers
constexpr float kDripDelay = 1;       // seconds over the stove or a tub before the drops are heard

}  // namespace

LUMO_DEFINE(IOCharcoalMachine);
LUMO_DEFINE(IOBucket_Spa);
LUMO_DEFINE(IESpaTub);
LUMO_DEFINE(IOEssentialOil);
LUMO_DEFINE(IOSpaBottle);

// The stove

void IOCharcoalMachine::Init() {
  id = ID::CHARCOAL;
  sizzleSound = SoundManager::GetAudioKey(sizzleSound, "");
  if (!particle) particle = GetNode().GetInChildren<ParticleSystem>();
  initialEmittedParticles = constantParticles = Rate();
  if (curtain) curtain->OnStateChaned.Add(this, [this] { CurtainMoved(); });
}

bool IOCharcoalMachine::OnHandleInteractee(IObject& interactee) {
  // Only what sizzles away is taken. Anything else goes on with its release, and does not hang where it was let go.
  const Ref<IOSimple> thing = interactee.As<IOSimple>();
  if (!thing) return false;
  Emission();
  if (interactee.As<IOSpaBottle>() || interactee.As<IOEssentialOil>()) return false;
  if (!thing->OnDump()) return false;
  PlaySound(sizzleSound);
  return true;
}

void IOCharcoalMachine::Emission() { Start(IncreaseEmissionRate(Rate())); }

void IOCharcoalMachine::StopEmission() { Start(DecreaseEmissionRate(Rate())); }

void IOCharcoalMachine::CurtainMoved() { Start(StopEmissionRate(Rate())); }

float IOCharcoalMachine::Rate() const { return particle ? particle->rate : 0; }

void IOCharcoalMachine::SetRate(float rate) const {
  if (particle) particle->rate = rate;
}

Routine IOCharcoalMachine::IncreaseEmissionRate(float rate) {
  co_await NextFrame();
  for (float time = 0; time < kPuffTime; time += kFrameTime) {
    SetRate(rate);
    rate += kPuffGrowth;
  }
  co_await Seconds(kPuffHold);
  Start(DecreaseEmissionRate(rate));
}

Routine IOCharcoalMachine::DecreaseEmissionRate(float rate) {
  co_await NextFrame();
  const bool curtainOpen = curtain && curtain->currentState == 1;
  const float floor = curtainOpen ? 0 : constantParticles;
  initialEmittedParticles = floor;
  for (; rate >= floor; rate -= kFallStep) SetRate(rate);
}

Routine IOCharcoalMachine::StopEmissionRate(float rate) {
  co_await NextFrame();
  initialEmittedParticles = 0;
  for (; rate >= 0; rate -= kFallStep) SetRate(rate);
}

// The bucket

void IOBucket_Spa::Init() {
  IOBasket::Init();
  id = ID::BUCKET_SPA;
  onReleaseFilter.AddInteractors({ID::CHARCOAL, ID::SIMPLE});
}

bool IOBucket_Spa::OnHoverEnter(IEntity& interactor) {
  const Ref<IOCharcoalMachine> stove = interactor.As<IOCharcoalMachine>();
  if (!stove) return IOBasket::OnHoverEnter(interactor);
  stove->StopEmission();
  return true;
}

// The tub

void IESpaTub::Init() {
  IOSwimmingPool::Init();
  id = ID::SPATUB;
}

void IESpaTub::ChangeColor(Color color) {
  for (const Ref<SpriteRenderer>& water : waterSprites) {
    if (water) water->color = Lerp(water->color, color, kFrameTime * kTintShare);
  }
}

// The oils

void IOEssentialOil::Init() {
  IOSimple::Init();
  id = ID::ESSENTIALOIL;
  onReleaseFilter.AddInteractors({ID::SPATUB, ID::FISHTANK});
  if (!animator) animator = Get<Animator>();
  liquidDropSound = SoundManager::GetAudioKey(liquidDropSound, "water drop sound");
  colorChangeChime = SoundManager::GetAudioKey(colorChangeChime, "");
  audioS = GetNode().Add<AudioSource>();
  audioS->clip = liquidDropSound;
  audioS->loop = true;
  audioS->volume = 1;
  audioS->Stop();
}

bool IOEssentialOil::OnHoverEnter(IEntity& interactor) {
  if (const Ref<IOCharcoalMachine> stove = interactor.As<IOCharcoalMachine>()) {
    StartDripping();
    stove->Emission();
    return true;
  }
  if (interactor.As<IESpaTub>()) {
    StartDripping();
    return true;
  }
  return IOSimple::OnHoverEnter(interactor);
}

bool IOEssentialOil::OnHover(IEntity& interactor) {
  // Each frame over the water makes one step of tint, a while later.
  Start(ChangeWaterColor(interactor));
  return IOSimple::OnHover(interactor);
}

void IOEssentialOil::OnHoverExit(IEntity& interactor) {
  IOSimple::OnHoverExit(interactor);
  dripping.Stop();
  dripping = {};
  audioS->Stop();
  if (animator) animator->Play("anim0");
  PlaySound(colorChangeChime);
}

void IOEssentialOil::StartDripping() {
  if (animator) animator->Play("anim1");
  if (!dripping) dripping = Start(DripAfterAWhile());
}

Routine IOEssentialOil::DripAfterAWhile() {
  co_await Seconds(kDripDelay);
  audioS->Play();
}

Routine IOEssentialOil::ChangeWaterColor(Ref<IEntity> partner) {
  co_await Seconds(kTintDelay);
  if (const Ref<IESpaTub> tub = partner.As<IESpaTub>()) tub->ChangeColor(waterColor);
  co_await Seconds(kTintAfter);
}

// The pouring bottles

void IOSpaBottle::Init() {
  IOSimple::Init();
  id = ID::SPA_BOTTLE;
  onReleaseFilter.AddInteractors({ID::SPATUB});
  toRotation = RotationZ(targetRotation);
  if (!animator && drop) animator = drop->GetInChildren<Animator>();
  if (animator) animator->Play("anim0");
  liquidDropSound = SoundManager::GetAudioKey(liquidDropSound, "water drop sound");
  audioS = GetNode().Add<AudioSource>();
  audioS->clip = liquidDropSound;
  audioS->loop = true;
  audioS->volume = 1;
}

Ref<IObject> IOSpaBottle::OnPointerDown(Vec2 worldPoint, int pointerId) {
  SetLocalRotationLerped(toRotation);
  if (animator) animator->Play("anim1");
  audioS->Play();
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> IOSpaBottle::OnPointerUp(Vec2 worldPoint, int pointerId) {
  SetLocalRotationLerped(kNoRotation);
  if (animator) animator->Play("anim0");
  audioS->Stop();
  return IOSimple::OnPointerUp(worldPoint, pointerId);
}

}  // namespace lumo::care_home
