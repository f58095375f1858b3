/*
 * Flies the helicopter up and down from its rotor, and out and back from a wall button. A tap
 * toggles the rotor; the flight starts once the rotor is on and the pilot's seat is taken, in
 * either order, and switches the rotor off after landing. The button's trip replaces the
 * helicopter at the far end, so its instance is a different object afterwards. Both routines
 * repeat MoveTo until a marker is nearly reached, while isFlying and isGoing hold off further
 * taps.
 */
#include "objects/transport/hangar/Helicopter.h"

#include <fmt/format.h>

#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "objects/library/seats/IOChair.h"
#include "objects/transport/hangar/Plane.h"
#include "shell/SceneBuilder.h"

namespace lumo::hangar {

using namespace core;

namespace {

constexpr float kTakeOffWait = 1;  // seconds
constexpr float kSlotDelay = 1;    // before the seats follow a take-off or a landing
constexpr float kClimbStep = 0.3F * kFrameTime;
constexpr float kDescentStep = kFrameTime;
constexpr float kFlightWait = 0.01F;
constexpr float kOutStep = 0.5F * kFrameTime;
constexpr float kBackStep = 3 * kFrameTime;
constexpr float kTripWait = 0.05F;
constexpr float kCloseEnough = 0.1F;

void PlayAll(const std::vector<Ref<Animator>>& animators, int state) {
  for (const Ref<Animator>& each : animators) {
    if (each) each->Play(fmt::format("anim{}", state));
  }
}

}  // namespace

LUMO_DEFINE(IOHelicopter);
LUMO_DEFINE(IOFlyHeli);
LUMO_DEFINE(IOHangerButton);

void IOHelicopter::Init() {
  isStatic = true;
  id = ID::HELICOPTER;
}

void IOFlyHeli::Init() {
  id = ID::BLADE;
  onReleaseFilter.Reset();
  isFlying = false;
  if (heli && starts) heli->SetPosition(starts->Position());
  audioS = GetNode().Add<AudioSource>();
}

void IOFlyHeli::PlayOtherAnimation(int states) const {
  if (const Ref<Animator> own = Get<Animator>()) own->Play(fmt::format("anim{}", states));
  PlayAll(anotherAnimToPlay, states);
}

bool IOFlyHeli::HasPilot() const { return iOChair && iOChair->ISChild(); }

bool IOFlyHeli::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // A tap in flight is taken but changes nothing, so the rotor can't be tapped off in the air.
  if (isFlying) return true;
  if (state == 1) {
    state = 0;
    audioS->Stop();
  } else {
    state = 1;
    flyingSound.PlayOn(*audioS);
  }
  PlayOtherAnimation(state);
  if (state == 1 && HasPilot() && !flight) flight = Start(FlyHeliCopter());
  return true;
}

void IOFlyHeli::IUpdate() {
  // Catches a pilot who sits down after the rotor was switched on. The handle check keeps this and
  // OnTap from starting two flights.
  if (state == 1 && !flight && HasPilot()) flight = Start(FlyHeliCopter());
  // The seats follow a second behind: they stop taking touches after the take-off, and take them again after landing.
  if (isFlying != slotsOff) {
    // Noted at once, so a change schedules one switch rather than one on every frame of the delay.
    slotsOff = isFlying;
    const bool enable = !isFlying;
    After(kSlotDelay, [this, enable] { SwitchSlots(enable); });
  }
  IObject::IUpdate();
}

void IOFlyHeli::SwitchSlots(bool enable) const {
  for (const Ref<Node>& slot : Slots) {
    if (!slot) continue;
    if (const Ref<Collider> own = slot->Get<Collider>()) own->SetEnabled(enable);
    for (const Ref<IObject>& inside : slot->GetAllInChildren<IObject>(Search::All)) inside->ToggleAllColliders(enable);
  }
}

Routine IOFlyHeli::FlyHeliCopter() {
  isFlying = true;
  co_await Seconds(kTakeOffWait);
  // With ends at y 5 the climb is over at 4.9, so it needs no exact arrival. A missing body or
  // marker skips the loop, and the switching off below still runs.
  while (heli && ends && ends->Position().y - kCloseEnough > heli->Position().y) {
    heli->MoveTo(ends->Position(), {.step = kClimbStep});
    co_await Seconds(kFlightWait);
  }
  while (heli && starts && heli->Position().y > starts->Position().y + kCloseEnough) {
    heli->MoveTo(starts->Position(), {.step = kDescentStep});
    co_await Seconds(kFlightWait);
  }
  // Off before the handle is cleared: with the pilot still seated, IUpdate would otherwise start
  // the next flight right away.
  state = 0;
  PlayOtherAnimation(0);
  audioS->Stop();
  isFlying = false;
  flight = {};
}

void IOHangerButton::Init() {
  isStatic = true;
  id = ID::HANGERBUTTON;
  isGoing = false;
  audioS = GetNode().Add<AudioSource>();
  instance = FindHelicopter();
  if (!instance) {
    // There may be none yet because the room is still loading, so the routine waits and looks
    // again before it spawns one.
    Start(InstantiateHeli());
  } else if (startPos) {
    instance->SetPosition(startPos->Position());
  }
}

Ref<IOHelicopter> IOHangerButton::FindHelicopter() const {
  for (const Ref<IObject>& object : iSystem->Objects()) {
    if (const Ref<IOHelicopter> found = object.As<IOHelicopter>(); found && !found->GetNode().IsDoomed()) return found;
  }
  return nullptr;
}

void IOHangerButton::MakeHelicopter(Vec3 at) {
  if (!helicopter) return;
  instance = Spawn(helicopter, at);
}

void IOHangerButton::PlayOtherAnimation(int states) const {
  if (const Ref<Animator> own = Get<Animator>()) own->Play(fmt::format("anim{}", states));
  PlayAll(anotherAnimToPlay, states);
}

bool IOHangerButton::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (isGoing) return true;
  if (!instance) instance = FindHelicopter();
  if (!instance) return false;
  state = 1;
  PlayOtherAnimation(state);
  goHeliSound.PlayOn(*audioS);
  Start(GoHeli());
  return false;
}

Routine IOHangerButton::InstantiateHeli() {
  while (shell::SceneBuilder::IsSceneLoading() || (iSystem && iSystem->IsRestoring())) co_await NextFrame();
  // The one restored from the room's file is the button's from now on.
  instance = FindHelicopter();
  if (instance) {
    if (startPos) instance->SetPosition(startPos->Position());
  } else if (startPos) {
    MakeHelicopter(startPos->Position());
  }
}

Routine IOHangerButton::GoHeli() {
  isGoing = true;
  // Compares x alone, so endPos has to lie to the right of the helicopter for the way out to run.
  // With endPos at x 20 it ends at 19.9.
  while (instance && endPos && endPos->Position().x - kCloseEnough > instance->Position().x) {
    instance->MoveTo(endPos->Position(), {.step = kOutStep});
    co_await Seconds(kTripWait);
  }
  if (instance) {
    // The characters have to leave the helicopter's node before it is destroyed, or they would go
    // with it.
    HandBackCharacters(instance->GetNode(), iSystem);
    instance->GetNode().Destroy();
    instance = nullptr;
  }
  // If no new one is made, instance stays null, the way back is skipped and the button still
  // resets.
  if (endPos) MakeHelicopter(endPos->Position());
  while (instance && startPos && instance->Position().x > startPos->Position().x + kCloseEnough) {
    instance->MoveTo(startPos->Position(), {.step = kBackStep});
    co_await Seconds(kTripWait);
  }
  state = 0;
  PlayOtherAnimation(0);
  isGoing = false;
  audioS->Stop();
}

}  // namespace lumo::hangar
