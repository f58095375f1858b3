/*
 * Plays the camera's dive into a telescope and back out, and steers the lens in between. Someone
 * added to the chair starts ZoomIn, which pans to the telescope, narrows the view, switches the
 * sky on at the narrowest point and widens again; CloseTelescope starts ZoomOut, which does the
 * same without the pan. Touches reach the lens only while isTelescopeActive is set. Both routines
 * take the input system away while they run and put it back as their last step.
 */
#include "objects/town_services/space/IOTelescope.h"

#include <cmath>

#include "core/sound/SoundManager.h"
#include "core/systems/IOScrollingObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Define.h"
#include "objects/library/seats/IOChair.h"
#include "objects/town_services/ServiceParts.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(TelescopeLens);
LUMO_DEFINE(IOTelescope);

namespace {

constexpr float kLensSmoothTime = 0.5F;  // seconds
constexpr float kLensTravel = 6;         // times the finger's way

/// One frame of a critically damped spring.
float SmoothDamp(float from, float to, float& velocity, float smoothTime) {
  // With a frame of 1/60 s and smoothTime 0.5, a start at rest from 0 towards 6 gives stiffness 4,
  // pull -0.4 and decay 0.936: the first step is only about 0.013, and velocity rises to about 1.5
  // for the next one.
  const float stiffness = 2 / smoothTime;
  const float decay = std::exp(-stiffness * kFrameTime);
  const float pull = (velocity + stiffness * (from - to)) * kFrameTime;
  velocity = (velocity - stiffness * pull) * decay;
  return to + (from - to + pull) * decay;
}

}  // namespace

void TelescopeLens::OnPointerDown(Vec2 point) { lastTouch = currentTouch = point; }

void TelescopeLens::OnPointerDrag(Vec2 point) {
  currentTouch = point;
  // The target is counted from where the lens is now, not from the old target, so a new drag drops
  // whatever glide was left. A finger move of 0.5 aims 3 beyond the lens.
  targetPosition = Vec2(GetNode().LocalPosition()) + ((currentTouch - lastTouch) * kLensTravel);
  lastTouch = currentTouch;
}

void TelescopeLens::IUpdate() {
  const Vec3 at = GetNode().LocalPosition();
  Vec2 next{SmoothDamp(at.x, targetPosition.x, currentVel.x, kLensSmoothTime),
            SmoothDamp(at.y, targetPosition.y, currentVel.y, kLensSmoothTime)};
  next = glm::clamp(next, -kReach, kReach);
  GetNode().SetLocalPosition(Vec3(next, localZ));
}

void IOTelescope::Init() {
  zoomInSound = SoundManager::GetAudioKey(zoomInSound, "");
  zoomOutSound = SoundManager::GetAudioKey(zoomOutSound, "");
  if (chair) chair->OnObjectAdded.Add(this, [this](IObject& seated) { LookIntoTelescope(seated); });
  // The lens is updated even while the telescope is shut, so without this it would glide off to
  // (0, 0).
  if (telescopeLens) telescopeLens->targetPosition = Vec2(telescopeLens->GetNode().LocalPosition());
}

void IOTelescope::IUpdate() {
  IObject::IUpdate();
  if (telescopeLens) telescopeLens->IUpdate();
}

Ref<IObject> IOTelescope::OnPointerDown(Vec2 worldPoint, int /*pointerId*/) {
  if (!isTelescopeActive) return nullptr;
  if (telescopeLens) telescopeLens->OnPointerDown(worldPoint);
  return this;
}

Ref<IObject> IOTelescope::OnPointerDrag(Vec2 worldPoint, int /*pointerId*/) {
  if (!isTelescopeActive) return nullptr;
  if (telescopeLens) telescopeLens->OnPointerDrag(worldPoint);
  return this;
}

Ref<IObject> IOTelescope::OnPointerUp(Vec2 worldPoint, int /*pointerId*/) {
  if (!isTelescopeActive) return nullptr;
  if (telescopeLens) telescopeLens->OnPointerUp(worldPoint);
  return this;
}

void IOTelescope::LookIntoTelescope(IObject& /*interactee*/) {
  // A second zoom started during the first would find the input system already taken, keep null in
  // its place and put null back at its end.
  if (isTelescopeActive || zooming) return;
  zooming = Start(ZoomIn());
}

void IOTelescope::CloseTelescope() {
  if (!isTelescopeActive || zooming) return;
  zooming = Start(ZoomOut());
}

void IOTelescope::UpdateTelescopeState() {
  isTelescopeActive = !isTelescopeActive;
  for (const Ref<Node>& part : {lens, solarBG, cancelBtn}) {
    if (!part) continue;
    part->SetActive(isTelescopeActive);
    if (isTelescopeActive) JoinHub(*part, iSystem);
  }
}

Routine IOTelescope::ZoomIn() {
  const std::shared_ptr<IInputSystem> input = std::exchange(iSystem->iInputSystem, nullptr);
  const Vec2 start = iSystem->cameraPosition;
  float endX = Position().x;
  // Beyond the camera's reach the pan would never arrive.
  if (const Ref<IOScrollingObject> scroller = iSystem->scrollingListner) {
    // std::clamp needs its lower bound no higher than its upper. With limits 2 and -1 the range
    // becomes 2 to 2, and the camera goes to the left limit.
    endX = std::clamp(endX, scroller->LeftLimit(), std::max(scroller->LeftLimit(), scroller->RightLimit()));
  }
  PlaySound(zoomInSound);
  // d runs at twice real time, so the target arrives after half a second and the loop gives up
  // after about one. A camera already within 0.05 skips the pan.
  for (float d = 0; std::abs(iSystem->cameraPosition.x - endX) > 0.05F;) {
    d += 2 * kFrameTime;
    const float a = std::clamp(d, 0.0F, 1.0F);
    if (const Ref<IOScrollingObject> scroller = iSystem->scrollingListner) {
      scroller->ChangeCameraPosition(start.x + (a * (endX - start.x)));
    } else {
      break;
    }
    co_await NextFrame();
    // The camera follows its target smoothly: once the target has arrived, give it a second more at most.
    if (d > 2) break;
  }
  co_await FadeInOutCamera(true);
  // This call flips the state rather than setting it, so each zoom must make it exactly once,
  // between its two camera moves.
  UpdateTelescopeState();
  TouchCollider().SetOffset(Vec2(0));
  TouchCollider().SetSize(iSystem->cameraSize + Vec2(3));
  // In front of the room as the view is, so that no finger reaches what lies behind it.
  TouchCollider().GetNode().SetLocalPosition(Vec3(0, 0, kViewDepth));
  co_await FadeInOutCamera(false);
  iSystem->iInputSystem = input;
}

Routine IOTelescope::ZoomOut() {
  const std::shared_ptr<IInputSystem> input = std::exchange(iSystem->iInputSystem, nullptr);
  PlaySound(zoomOutSound);
  co_await FadeInOutCamera(true);
  UpdateTelescopeState();
  TouchCollider().CopyFrom(MainCollider());
  TouchCollider().GetNode().SetLocalPosition(Vec3(0));
  co_await FadeInOutCamera(false);
  iSystem->iInputSystem = input;
}

Routine IOTelescope::FadeInOutCamera(bool fadeIn) {
  for (float s = 0; s < 1;) {
    // The step is per frame, about 20 frames each way, and the cap makes the last one land exactly
    // on the end size. Halfway, the size is 5.76 - 5.26 / 2 = 3.13.
    s = std::min(1.0F, s + 0.05F);
    if (iSystem->Camera) {
      iSystem->Camera->orthographicSize = kCameraSize + ((kDivedSize - kCameraSize) * (fadeIn ? s : 1 - s));
    }
    co_await NextFrame();
  }
}

}  // namespace lumo::services
