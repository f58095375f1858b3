/*
 * Runs the hangar's repair work: tools keep the crack or tyre they are held over and drive a
 * coroutine that belongs to it. Take stores the target and stops the running work when the target
 * changes, Work starts Repair or Inflate on it, and Idle stops that again. Progress lives in the
 * target, so work that was stopped goes on from the same point later. After a load, OnRestored
 * rebuilds what was not saved from what was.
 */
#include "objects/transport/hangar/Repairs.h"

#include <fmt/format.h>

#include <cmath>

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "engine/ui/Text.h"
#include "objects/library/pouring/IELadleStand.h"

namespace lumo::hangar {

using namespace core;

namespace {

constexpr float kRepairRate = 2;  // a second of work
constexpr float kStageWork = 10;
constexpr float kPumpRate = 2;  // of pressure, a second
constexpr float kBurstAt = 30;
constexpr float kStatePressure = 5;

}  // namespace

LUMO_DEFINE(IOCrack);
LUMO_DEFINE(IOTool);
LUMO_DEFINE(IEToolStand);
LUMO_DEFINE(IOTire);
LUMO_DEFINE(IOAirPump);

void IOCrack::Init() {
  id = ID::CRACK;
  isStatic = true;
  crackSprite = Get<SpriteRenderer>();
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::TOOL});
}

// Only the stage is saved, so the work is set to where that stage begins: stage 2 gives 20, and
// Repair carries on from there. Left at 0, its first step would throw the crack back to stage 0.
void IOCrack::OnRestored() {
  repairTime = kStageWork * static_cast<float>(states);
  isRepaired = !sprites.empty() && states == std::ssize(sprites) - 1;
  ShowStage();
}

void IOCrack::ShowStage() {
  if (states < 0 || states >= std::ssize(sprites)) return;
  if (crackSprite) crackSprite->sprite = sprites[states];
  if (crackAlpha && states < std::ssize(spriteAlpha)) crackAlpha->sprite = spriteAlpha[states];
}

Routine IOCrack::Repair() {
  // Without pictures the last index would be -1, which the loop never assigns to states, so it
  // would not end.
  if (isRepaired || sprites.empty()) co_return;
  int shown = states;
  while (!isRepaired) {
    repairTime += kRepairRate * kFrameTime;
    for (int stage = 0; stage < std::ssize(sprites); ++stage) {
      const float from = kStageWork * static_cast<float>(stage);
      // Both bounds are strict: work of 10.1 selects stage 1, while exactly 10 fits no stage and
      // leaves the current one. With three pictures the crack is mended just past 20, after ten
      // seconds.
      if (from < repairTime && repairTime < from + kStageWork) states = stage;
    }
    isRepaired = states == std::ssize(sprites) - 1;
    if (states != shown) ShowStage();
    shown = states;
    co_await NextFrame();
  }
}

void IOTool::Init() {
  id = ID::TOOL;
  targetKind = ID::CRACK;
  goesHome = false;
  HangarTool::Init();
  onReleaseFilter.AddInteractors({ID::TOOLSTAND, ID::CRACK});
  repairSound = SoundManager::GetAudioKey(repairSound, "");
}

bool IOTool::Take(IEntity& partner) {
  const Ref<IOCrack> crack = partner.As<IOCrack>();
  if (crack != iOCrack) {
    repairing.Stop();
    iOCrack = crack;
  }
  return static_cast<bool>(crack);
}

void IOTool::Work() {
  PlayState(1);
  PlayWorkSound(repairSound);
  if (!repairing) repairing = Start(iOCrack->Repair());
}

void IOTool::Idle() {
  PlayState(0);
  // The crack goes quiet on its own; the room's other sounds go on.
  repairing.Stop();
}

bool IEToolStand::IsFull() const {
  for (const Ref<IObject>& held : HeldObjects()) {
    if (held->id == ID::TOOL) return true;
  }
  return false;
}

bool IEToolStand::OnHandleInteractee(IObject& object) {
  if (object.id != ID::TOOL || IsFull()) return false;
  object.SetParent(this);
  Vec3 target = Position();
  if (const Ref<library::HoldPoint> hold = object.Get<library::HoldPoint>()) {
    // Shifts the tool back by its hold point: a stand at (5, 3) and a hold point of (0, 2) put the
    // tool at (5, 1).
    target -= Vec3(hold->holdPoint, 0);
  }
  object.GetNode().SetRotation(kNoRotation);
  object.MoveTo(target);
  return true;
}

void IOTire::Init() {
  id = ID::TIRE;
  isStatic = true;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::GROUND, ID::CHARACTER, ID::GAP});
  tireBurstSound = SoundManager::GetAudioKey(tireBurstSound, "");
  animator = Get<Animator>();
}

// Pressure of 12 lies between 10 and 15 and gives state 2. Below 5 nothing matches and states
// keeps its value, which is what holds a burst tyre in state 6 until it has been pumped past 5,
// about 2.5 seconds later.
void IOTire::StateFromPressure() {
  for (int state = 1; state < maxStates; ++state) {
    const float from = kStatePressure * static_cast<float>(state);
    if (from < airPressure && airPressure < from + kStatePressure) states = state;
  }
}

void IOTire::PlayState() const {
  if (animator) animator->Play(fmt::format("anim{}", states));
}

void IOTire::PlayBurstSound() const {
  if (!tireBurstSound) return;
  iSystem->Audio->Stop();
  PlaySound(tireBurstSound);
}

void IOTire::OnRestored() {
  airPressure = std::floor(airPressure);
  StateFromPressure();
  PlayState();
}

Routine IOTire::Inflate() {
  while (true) {
    airPressure += kPumpRate * kFrameTime;
    const bool bursts = airPressure >= kBurstAt;
    if (bursts) {
      states = kBurst;
      airPressure = 0;
    }
    StateFromPressure();
    PlayState();
    // Once, as it bursts: again at every frame of the burst, it would cut off every sound for as long.
    if (bursts) PlayBurstSound();
    co_await NextFrame();
  }
}

void IOAirPump::Init() {
  id = ID::AIRPUMP;
  targetKind = ID::TIRE;
  HangarTool::Init();
  airFillingSound = SoundManager::GetAudioKey(airFillingSound, "");
  if (pressureText) pressureText->SetText(Gauge(0));
}

// Puts two zeros before the tens and units: 7.4 gives 0 0 0 7 and 12.6 gives 0 0 1 3. The layout
// holds up to 99, and pumping starts a tyre over at 30.
std::string IOAirPump::Gauge(float pressure) {
  const int p = static_cast<int>(std::nearbyint(pressure));  // a half goes to the even neighbour
  return p < 10 ? fmt::format("0 0 0 {}", p) : fmt::format("0 0 {} {}", p / 10, p % 10);
}

bool IOAirPump::Take(IEntity& partner) {
  const Ref<IOTire> tire = partner.As<IOTire>();
  if (tire != iOTire) {
    iOTire = tire;
    airFilling.Stop();
  }
  return static_cast<bool>(tire);
}

void IOAirPump::Work() {
  PlayState(1);
  PlayWorkSound(airFillingSound);
  SetPressureText();
  if (!airFilling) airFilling = Start(iOTire->Inflate());
}

void IOAirPump::Idle() {
  PlayState(0);
  StopWork(airFilling);
}

void IOAirPump::SetPressureText() {
  if (iOTire && pressureText) pressureText->SetText(Gauge(iOTire->Pressure()));
}

// The tyre is not saved with the pump, so the shown text itself is kept for OnRestored.
void IOAirPump::OnSaving() { gauge = pressureText ? pressureText->text : std::string(); }

void IOAirPump::OnRestored() {
  if (pressureText && !gauge.empty()) pressureText->SetText(gauge);
}

}  // namespace lumo::hangar
