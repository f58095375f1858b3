/*
 * One character at a time can ride: it is held at restPoint, and ShowRiding switches the
 * animations, the limbs and the size of the rider. OnChildRemoved runs the same method to undo
 * this.
 */
#include "objects/library/stages/IOFloatingObject.h"

#include "characters/CharacterBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(IOFloatingObject);

bool IOFloatingObject::OnHandleInteractee(IObject& interactee) {
  if (child1 || interactee.id != core::ID::CHARACTER) return false;
  Hold(interactee, restPoint, parentTransform);
  child1 = interactee.As<characters::CharacterBehaviour>();
  ShowRiding(true);
  return true;
}

void IOFloatingObject::OnChildRemoved(IEntity& child) {
  if (child1 != &child) return;
  // ShowRiding reaches the rider through child1, so the reference may be cleared only afterwards.
  ShowRiding(false);
  child1 = nullptr;
}

void IOFloatingObject::ShowRiding(bool riding) {
  GetAnimator().Play(riding ? "anim1" : "anim0");
  child1->animator->Play(riding ? "happy_pose" : "Idle");
  child1->ToggleHands(!riding, !riding);
  child1->ToggleLegs(!riding, !riding);
  // The routine gets its own reference to the rider, since child1 is null by the time it resumes
  // after a departure.
  Start(Resizing(child1, riding ? scaleLimit : 1));
}

Routine IOFloatingObject::Resizing(Ref<IObject> rider, float scale) {
  co_await NextFrame();
  if (rider) rider->SetLocalScaleLerped(Vec3(scale));
}

}  // namespace lumo::library
