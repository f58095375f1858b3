/*
 * Each update counts towards the next blink and then turns the pupil towards the last pointer
 * event. The pupil rests in the middle when there is no finger, when it was lifted or when the
 * held thing is too far off. Blinking runs as a routine of its own, so the pupil keeps moving
 * meanwhile.
 */
#include "characters/parts/FollowEye.h"

#include "characters/CharacterBehaviour.h"
#include "core/systems/Drawer.h"
#include "core/systems/IInputSystem.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"

namespace lumo::characters {
namespace {

constexpr int kFramesBetweenBlinks = 200;
constexpr float kSightRange = 8;

}  // namespace

LUMO_DEFINE(FollowEye);

void FollowEye::Init() {
  isStatic = true;
  eyePosX = LocalPosition().x;
}

void FollowEye::IUpdate() {
  if (blink && ++counter > kFramesBetweenBlinks) {
    counter = 0;
    Start(TryPlayAnimation());
  }
  if (iSystem->iInputSystem) Follow();
}

void FollowEye::Follow() {
  const std::optional<core::IInputSystem::PointerEvent> finger = iSystem->iInputSystem->LastPointerEvent();
  const Ref<IObject> held = finger ? finger->iObject : nullptr;
  // Returning here leaves the pupil where it was instead of centring it.
  if (held && (held->isStatic || held.As<CharacterBehaviour>() || held.As<core::Drawer>())) return;

  // Both eyes measure from between them, so that they lose sight together.
  const float toMiddle = leftEye ? std::abs(eyePosX) : -std::abs(eyePosX);
  // With eyes at -0.5 and 0.5 the left adds 0.5 and the right subtracts it, so both measure from
  // 0.
  const bool isFar = held && std::abs(Position().x + toMiddle - held->Position().x) > kSightRange;
  if (!finger || finger->status == core::TouchStatus::Up || isFar) {
    eye->SetLocalPosition(Vec3(0));
    return;
  }

  Vec2 gaze = iSystem->iInputSystem->GetCurrentWorldPosition(finger->eventData.pointerId) - Vec2(Position());
  // With radius 1, a finger 3 units away is cut to length 1 and one 0.4 away stays at 0.4.
  if (glm::length(gaze) > radius) gaze = glm::normalize(gaze);
  const Vec3 target(Vec2(Position()) + gaze * radius, eye->Position().z);
  eye->SetPosition(MoveTowards(eye->Position(), target, eyeSpeed));
}

Routine FollowEye::TryPlayAnimation() {
  blink->SetActive(true);
  Animator& lid = *blink->Get<Animator>();
  lid.Evaluate();
  co_await Seconds(lid.CurrentLength());
  blink->SetActive(false);
}

}  // namespace lumo::characters
