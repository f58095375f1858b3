/*
 * Turns a tap into one of two calls on the lift, chosen by whether the button's floor is the
 * current room; without a lift the tap is reported as unhandled.
 */
#include "objects/library/scene_links/IOLiftButton.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "shell/portals/IOLift.h"

namespace lumo::library {

LUMO_DEFINE(IOLiftButton);

bool IOLiftButton::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (!iOLift) return false;
  if (const Ref<Animator> animator = Get<Animator>()) animator->Replay("press");
  if (isSameFloor || sceneName == iSystem->sceneId) {
    iOLift->OnSameTap();
  } else {
    iOLift->OnButtonTap(sceneName);
  }
  return true;
}

}  // namespace lumo::library
