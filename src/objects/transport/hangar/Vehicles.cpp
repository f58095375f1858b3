/*
 * Seats a driver and plays the car's timed drive, and moves the toy car after the finger. Taking a
 * seat starts Drive, which ends by letting the driver go through OnChildRemoved; until then
 * IUpdate sets the driver's scale again at each update. The toy car has no timed steps and moves
 * only while selected.
 */
#include "objects/transport/hangar/Vehicles.h"

#include <glm/gtc/constants.hpp>

#include "characters/CharacterBehaviour.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"

namespace lumo::hangar {

using namespace core;

namespace {

constexpr float kDoorWait = 1;  // seconds
constexpr float kDriveTime = 5;
constexpr float kRestTime = 3;

}  // namespace

LUMO_DEFINE(IODriverSeat);
LUMO_DEFINE(IOCar);

bool IODriverSeat::OnHandleInteractee(IObject& object) {
  const bool seated = IOChair::OnHandleInteractee(object);
  // The base may accept an object without making it the seat's child, and only the child becomes
  // the driver.
  if (!seated || child != &object) return seated;
  character = object;
  object.SetLocalScale(charScaleSize);
  // A drive still running for an earlier driver would let this one go at its end.
  if (carAnimator) Restart(drive, Drive());
  return seated;
}

void IODriverSeat::IUpdate() {
  IOChair::IUpdate();
  if (character) character->SetLocalScale(charScaleSize);
}

void IODriverSeat::OnChildRemoved(IEntity& removed) {
  IOChair::OnChildRemoved(removed);
  if (character == &removed) character = nullptr;
}

// Takes about nine seconds: one for the door, five driving, three at rest. It uses carAnimator
// unchecked, so it must be started only when that is set.
Routine IODriverSeat::Drive() {
  if (doorAnimator) doorAnimator->Play("anim0");
  co_await Seconds(kDoorWait);
  carAnimator->Play("anim1");
  co_await Seconds(kDriveTime);
  carAnimator->Play("anim0");
  co_await Seconds(kRestTime);
  if (doorAnimator) doorAnimator->Play("anim1");
  if (character && character == child) {
    if (const Ref<characters::CharacterBehaviour> person = character.As<characters::CharacterBehaviour>()) {
      if (person->animator) person->animator->Play("Idle");
    }
    // It may get out now; it stays where it sits until someone lifts it.
    OnChildRemoved(*character);
  }
  drive = {};
}

void IOCar::Init() {
  onReleaseFilter.AddInteractors({ID::GROUNDSURFACE, ID::GROUND, ID::GAP});
  // Any circle collider on the car or below it counts as a wheel and will be turned.
  for (const Ref<Collider>& collider : GetNode().GetAllInChildren<Collider>(Search::All)) {
    if (collider->GetShape() == Shape::Circle) wheels.push_back(collider);
  }
}

void IOCar::IUpdate() {
  if (!IsSelected() || isStatic) return;
  currPos = touchPoint + offset;
  speed = currPos - prevPos;
  prevPos = Vec2(Position());
  const float distance = speed.x * speedMultiplier.x * kFrameTime;
  GetNode().Translate({distance, 0, 0});
  for (const Ref<Collider>& wheel : wheels) {
    if (wheel->Radius() <= 0) continue;
    Node& turning = wheel->GetNode();
    // Distance over radius is the roll in radians: 0.5 over 0.25 is 2, or about 114.6 degrees.
    turning.SetLocalAngle(turning.LocalAngle() - distance / wheel->Radius() * glm::degrees(1.0F));
  }
}

}  // namespace lumo::hangar
