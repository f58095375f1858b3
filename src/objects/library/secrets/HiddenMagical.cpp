/*
 * Hides the butterfly at the start and shows it only while the door is in state 1.
 */
#include "objects/library/secrets/HiddenMagical.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(HiddenMagical);

void HiddenMagical::Init() {
  butterfly->GetNode().SetActive(false);
  IOAnimatedDoor::Init();
}

bool HiddenMagical::OnTap(Vec2 worldPoint, int pointerId) {
  IOAnimatedDoor::OnTap(worldPoint, pointerId);
  // Tested after the base has handled the tap, so the state that the tap led to counts.
  butterfly->GetNode().SetActive(currentState == 1);
  if (currentState == 1) butterfly->Play("anim1");
  return true;
}

}  // namespace lumo::library
