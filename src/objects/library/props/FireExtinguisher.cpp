/*
 * Keeps the object static except while a finger holds it, and runs the spray for just that time.
 */
#include "objects/library/props/FireExtinguisher.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(FireExtinguisher);

Ref<core::IObject> FireExtinguisher::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // A second finger cannot take it over while it is held.
  if (IsSelected()) return nullptr;
  GetAnimator().Play("anim1");
  PlaySound(sound);
  // Cleared before the base class sees the press, as Init and each release leave it set.
  isStatic = false;
  return IObject::OnPointerDown(worldPoint, pointerId);
}

Ref<core::IObject> FireExtinguisher::OnPointerUp(Vec2 worldPoint, int pointerId) {
  // Another finger's release must not end the hold.
  if (pointerId != draggingPointerId) return nullptr;
  GetAnimator().Play("anim0");
  isStatic = true;
  const Ref<core::IObject> released = IObject::OnPointerUp(worldPoint, pointerId);
  KeepWithinRoomHeight();  // it stays in mid-air where it is let go
  return released;
}

}  // namespace lumo::library
