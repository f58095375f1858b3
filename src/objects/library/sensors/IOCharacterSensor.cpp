/*
 * The light comes on at once when a character enters the sensor, or after a short delay when one
 * is dropped on it and becomes its child. Leaving plays "anim0" in both cases.
 */
#include "objects/library/sensors/IOCharacterSensor.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"

namespace lumo::library {

namespace ID = core::ID;

LUMO_DEFINE(IOCharacterSensor);

void IOCharacterSensor::Init() {
  id = ID::BULB;
  onReleaseFilter.AddInteractors({ID::SIMPLE});
}

bool IOCharacterSensor::OnHandleInteractee(IObject& interactee) {
  constexpr float kLightDelay = 0.1F;  // seconds
  if (interactee.id != ID::CHARACTER) return false;
  interactee.SetParent(this);
  interactee.MoveTo(position->Position());
  lightingUp.Stop();
  lightingUp = After(kLightDelay, [this] { GetAnimator().Play("anim1"); });
  return true;
}

void IOCharacterSensor::OnChildRemoved(IEntity& child) {
  if (child.id != ID::CHARACTER) return;
  // A character taken away within the 0.1 s delay must cancel the waiting routine, or the light
  // would come on with nobody there.
  lightingUp.Stop();
  GetAnimator().Play("anim0");
}

void IOCharacterSensor::OnCharacterEnter(characters::CharacterBehaviour& /*character*/) { GetAnimator().Play("anim1"); }

void IOCharacterSensor::OnCharacterExit(characters::CharacterBehaviour& /*character*/) { GetAnimator().Play("anim0"); }

}  // namespace lumo::library
