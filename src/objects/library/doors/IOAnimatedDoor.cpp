#include "objects/library/doors/IOAnimatedDoor.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/scene/World.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(IOAnimatedDoor);
LUMO_DEFINE(IOCurtain);

void IOAnimatedDoor::Init() {
  IOSimpleTap::Init();
  closeDoorTouchCollider = KeepClosedShape(*this);
  openDoorSound = SoundManager::GetAudioKey(openDoorSound, "wooddooropen");
  closeDoorSound = SoundManager::GetAudioKey(closeDoorSound, "wooddoorclose");
}

bool IOAnimatedDoor::OnObstructInteractee(IObject& interactee) {
  return obstructHandle && currentState != kOpen && DropInFront(*this, interactee);
}

void IOAnimatedDoor::IUpdate() {
  if (swing.Notice(currentState)) {
    TakeShape(*this, currentState, closeDoorTouchCollider, openDoorTouchCollider);
    reachSettled.reset();
  }
  // Again whenever something came into the tree or joined the room, so that what comes into a compartment later
  // follows the door too; a look through a full cupboard in every step would cost more than the rest of the room.
  if (swing.IsOver(closeDuration, openDuration)) {
    const bool isOpen = currentState == kOpen;
    const auto now = [&] { return std::tuple{isOpen, Service<World>().TreeVersion(), iSystem->ObjectsVersion()}; };
    if (reachSettled != now()) {
      for (const Ref<Node>& slot : Slots) {
        if (slot && SetReachable(*slot, isOpen) && !obstructHandle) MainCollider().SetEnabled(isOpen);
      }
      reachSettled = now();
    }
  }
  IOSimpleTap::IUpdate();
}

bool IOAnimatedDoor::OnTap(Vec2 worldPoint, int pointerId) {
  IOSimpleTap::OnTap(worldPoint, pointerId);
  if (playAnotherAnimation && anotherAnim) anotherAnim->Play("anim0");
  if (idleAnimObj && stillObj) {
    idleReturn.Stop();
    if (currentState == kClosed) {
      idleReturn = After(closeDuration, [this] { ShowIdleObject(true); });
    } else {
      ShowIdleObject(false);
    }
  }
  return true;
}

void IOAnimatedDoor::ShowIdleObject(bool isShown) const {
  idleAnimObj->SetActive(isShown);
  stillObj->SetActive(!isShown);
}

bool IOCurtain::OnTap(Vec2 worldPoint, int pointerId) {
  IOAnimatedDoor::OnTap(worldPoint, pointerId);
  OnStateChaned.Raise();
  return true;
}

}  // namespace lumo::library
