#include "objects/library/props/FireExtinguisher.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(FireExtinguisher);

Ref<core::IObject> FireExtinguisher::OnPointerDown(Vec2 worldPoint, int pointerId) {
  if (IsSelected()) return nullptr;
  GetAnimator().Play("anim1");
  PlaySound(sound);
  isStatic = false;
  return IObject::OnPointerDown(worldPoint, pointerId);
}

Ref<core::IObject> FireExtinguisher::OnPointerUp(Vec2 worldPoint, int pointerId) {
  if (pointerId != draggingPointerId) return nullptr;
  GetAnimator().Play("anim0");
  isStatic = true;
  return IObject::OnPointerUp(worldPoint, pointerId);
}

}  // namespace lumo::library
