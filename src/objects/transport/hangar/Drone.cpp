/*
 * Lets a toy drone be flown with on-screen buttons. Pressing the drone hands it to the room's
 * IOFly, which shows the buttons; each button only keeps a flag, and IOFly reads the four flags
 * every update and steers the drone within limits taken from the room. StopFlying starts the
 * drone's OnStop, which hides the buttons and lets the drone go so that it can land. Drone and
 * controller find each other in Link, which runs at Init and again after a restore.
 */
#include "objects/transport/hangar/Drone.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/sound/SoundManager.h"
#include "core/systems/IOScrollingObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "shell/SceneBuilder.h"

namespace lumo::hangar {

using namespace core;

namespace {

constexpr float kSpeed = 7;  // units a second, and of the camera
constexpr float kSideMargin = 5;
constexpr float kHeightMargin = 2;
constexpr float kFrontZ = -40;  // in front of the room while it flies
constexpr float kLandingWait = 0.2F;

}  // namespace

LUMO_DEFINE(JoystickButtonEvent);
LUMO_DEFINE(IODrone);
LUMO_DEFINE(IOFly);

void JoystickButtonEvent::OnPointerDown(const PointerEventData& event) {
  Ispressed = true;
  PointerArea::OnPointerDown(event);
}

void JoystickButtonEvent::OnPointerUp(const PointerEventData& event) {
  Ispressed = false;
  PointerArea::OnPointerUp(event);
}

void JoystickButtonEvent::OnUpdate() {
  PointerArea::OnUpdate();
  if (!IsEntered()) Ispressed = false;  // the finger slid off
}

void JoystickButtonEvent::OnDisable() {
  // A button hidden under a finger must not stay pressed, or the drone would move by itself when
  // the buttons are next shown.
  Ispressed = false;
  PointerArea::OnDisable();
}

void IODrone::Init() {
  id = ID::SIMPLE;
  onReleaseFilter.AddInteractors({ID::DELETE, ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND,
                                  ID::BOUNDARIES, ID::BASKET, ID::CHAIR, ID::DUSTBIN, ID::CONVEYOR_BELT, ID::GIFTPAPER,
                                  ID::GAP});
  flyingAnim = GetNode().GetInChildren<Animator>(Search::All);
  tapSound = SoundManager::GetAudioKey(tapSound, "");
  onStopSFX = SoundManager::GetAudioKey(Sound(), "lights tap on off 1");
  Link();
}

void IODrone::Link() {
  fly = iSystem ? iSystem->GetNode().GetInChildren<IOFly>(Search::All) : nullptr;
  if (!fly) return;
  // With several drones in a room, the last to link holds the controller until another is pressed.
  fly->droneFly = this;
  if (fly->canvas) fly->canvas->SetActive(false);
}

Ref<IObject> IODrone::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // Without a controller in the room it is a plain toy.
  if (fly && (fly->droneFly != this || !fly->ShowsButtons())) {
    fly->Fly(*this);
    SetParent(nullptr);
    SetPosition(WithZ(Position(), iSystem->GetNode().Position().z + kFrontZ));
    if (flyingAnim) flyingAnim->Play("anim1");
    PlaySound(tapSound);
    state = 1;
  }
  return IObject::OnPointerDown(worldPoint, pointerId);
}

void IODrone::OnRestored() {
  if (!flyingAnim) flyingAnim = GetNode().GetInChildren<Animator>(Search::All);
  // State 1 gives "anim1", the flying animation that a press starts, and 0 gives "anim0", the one
  // for landing.
  if (flyingAnim) flyingAnim->Play(fmt::format("anim{}", state));
  Start(Initializing());
}

Routine IODrone::Initializing() {
  while (shell::SceneBuilder::IsSceneLoading()) co_await NextFrame();
  // The controller is looked up again once loading has ended; this also hides the buttons until
  // the drone is pressed.
  Link();
}

Routine IODrone::OnStop() {
  if (fly && fly->canvas) fly->canvas->SetActive(false);
  state = 0;
  if (flyingAnim) flyingAnim->Play("anim0");
  PlaySound(onStopSFX);
  if (isMoving) GetNode().SetRotation(kNoRotation);
  // It stops being static only for the landing: through the wait, the release and one more frame.
  isStatic = false;
  co_await Seconds(kLandingWait);
  OnReleased();
  co_await NextFrame();
  isStatic = true;
}

void IOFly::Init() {
  const Rect bounds = iSystem->Extent();
  // An extent from -20 to 20 across and -6 to 6 up gives limits of -15 to 15 and -4 to 4.
  leftLimit = bounds.min.x + kSideMargin;
  rightLimit = bounds.max.x - kSideMargin;
  bottomLimit = bounds.min.y + kHeightMargin;
  topLimit = bounds.max.y - kHeightMargin;
  if (canvas) canvas->SetActive(false);
}

void IOFly::Fly(IODrone& drone) {
  droneFly = drone;
  if (canvas) canvas->SetActive(true);
}

void IOFly::StopFlying() {
  if (droneFly) Start(droneFly->OnStop());
}

void IOFly::IUpdate() {
  IObject::IUpdate();
  // Binned, or gone with its room: nothing is left to fly.
  if (!droneFly || droneFly->GetNode().IsDoomed() || !droneFly->GetNode().IsActive()) {
    if (ShowsButtons()) canvas->SetActive(false);
    return;
  }
  if (!ShowsButtons()) return;
  const auto held = [](const Ref<JoystickButtonEvent>& button) { return button && button->Ispressed; };
  // The buttons are read independently, so right and up together fly diagonally. The vertical ones
  // come last, so their rotation wins.
  if (held(buttonRight)) Steer(*droneFly, {1, 0, 0}, true);
  if (held(buttonLeft)) Steer(*droneFly, {-1, 0, 0}, true);
  if (held(buttonUp)) Steer(*droneFly, {0, 1, 0}, false);
  if (held(buttonDown)) Steer(*droneFly, {0, -1, 0}, false);
}

void IOFly::Steer(IODrone& drone, Vec3 direction, bool sideways) {
  drone.moveRoutine.Stop();  // a landing that was under way would pull it back down
  Node& node = drone.GetNode();
  Vec3 position = node.Position();
  if (sideways) {
    const bool right = direction.x > 0;
    if (drone.isPointing && drone.isRightPointing != right) {
      drone.isRightPointing = right;
      const Vec3 scale = node.LocalScale();
      // Mirrors the picture only when the direction changes; doing so on every update would make
      // it flicker.
      node.SetLocalScale({-scale.x, 1, 1});
    }
    // The turns suit a picture that points up when unrotated: -90 degrees for right, 90 for left,
    // 180 for down.
    if (drone.isMoving) node.SetRotation(RotationZ(right ? -90 : 90));
    position += direction * std::clamp(kSpeed * kFrameTime, 0.0F, 1.0F);
    // Only the limit ahead is applied: with a right limit of 15, a step from 14.95 to 15.05 ends
    // at 15.
    position.x = right ? std::min(position.x, rightLimit) : std::max(position.x, leftLimit);
    // The camera follows towards the side of the screen where the drone is.
    if (iSystem->Camera && iSystem->scrollingListner) {
      const float v = iSystem->Camera->WorldToViewport(position).x - 0.5F;
      // At 0.8 across the view v is 0.3 and the camera scrolls right; at 0.2 it scrolls left,
      // whichever way the drone flies. Flying left, it scrolls only while the drone is within one
      // view width of the middle.
      if (!std::isnan(v) && (right || std::abs(v) <= 1)) {
        iSystem->scrollingListner->HorizontalScrollIncrement((v >= 0 ? 1 : -1) * kSpeed * kFrameTime);
      }
    }
  } else {
    const bool up = direction.y > 0;
    position.y += direction.y * kSpeed * kFrameTime;
    if (drone.isMoving) node.SetRotation(RotationZ(up ? 0 : 180));
    position.y = up ? std::min(position.y, topLimit) : std::max(position.y, bottomLimit);
  }
  node.SetPosition(position);
}

}  // namespace lumo::hangar
