/*
 * Turns drags, flings, edge scrolling and pans into a camera position. The touch handlers and
 * routines move targetPosition, and IUpdate then clamps it and carries it over to camPosition,
 * from which the parallax layers are placed. While pointerId holds a finger, flings and edge
 * scrolling wait. Init comes first, because the clamps need its limits and tracks are chosen from
 * its starting position.
 */
#include "core/systems/IOScrollingObject.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/systems/IInputSystem.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Define.h"
#include "engine/scene/Scene.h"
#include "engine/system/Random.h"
#include "shell/SceneConfigHelper.h"

namespace lumo::core {

namespace {

constexpr float kAutoScrollStep = 0.15F;  // units a call
constexpr float kTrackEasing = 0.2F;      // of the way, each frame
constexpr std::size_t kSpeedSamples = 5;
constexpr int kFlingFrames = 6;       // a finger that has rested this long does not fling
constexpr float kSwipeLength = 0.2F;  // screens
constexpr int kSwipeFrames = 18;
constexpr int kPanFrames = 100;
constexpr std::string_view kWobbleValue = "_Displace";

/// The camera's x in each scene that was left in this run.
struct CameraMemory {
  std::map<std::string, float> positions;
};

std::string MemoryKey(const Json& configData) {
  return ActiveScene().Name() + shell::SceneConfigHelper::GetSceneIDName(configData);
}

/// One frame of a critically damped spring.
float SmoothDamp(float from, float to, float& velocity, float smoothTime) {
  // The exact solution for one step: an offset d becomes (d + (v + k * d) * t) * exp(-k * t), with
  // k = 2 / smoothTime. pull needs the old velocity, so it is worked out before velocity is
  // overwritten.
  const float stiffness = 2 / smoothTime;
  const float decay = std::exp(-stiffness * kFrameTime);
  const float pull = (velocity + stiffness * (from - to)) * kFrameTime;
  velocity = (velocity - stiffness * pull) * decay;
  return to + (from - to + pull) * decay;
}

}  // namespace

LUMO_DEFINE(IOScrollingObject);
LUMO_DEFINE(IONoScrollingObject);

void IOScrollingObject::Init() {
  isStatic = true;
  // It gets its touches from the router, and takes nothing that is dropped.
  ToggleAllColliders(false);
  // The nearest track is measured from camPosition.y, so the position is set before the index. The
  // snap puts the camera on that track at once instead of easing to it.
  targetPosition = camPosition = iSystem->cameraPosition;
  SetMultilevelIndex(GetNearestLevelIndex(), true);
  UpdateLimits();
  SetGlobalShaderValue(kWobbleValue, 0);
  const auto noteLayer = [this](Node& node) {
    if (node.Tag() == "Parallax") parallaxObjects.push_back({node, node.Position()});
  };
  for (const Ref<Node>& root : GetNode().GetScene()->Roots()) root->Walk(noteLayer);
}

void IONoScrollingObject::Init() {
  ToggleAllColliders(false);
  SetGlobalShaderValue(kWobbleValue, 0);
  targetPosition = camPosition = iSystem->cameraPosition;
}

void IOScrollingObject::UpdateLimits() {
  const Rect extent = iSystem->Extent();
  // The limits are for the camera's centre, so they lie half a view inside the scene. A scene from
  // 0 to 40 seen 16 wide gives 8 and 32; one from 0 to 10 gives 5 for both, which holds the camera
  // in the middle.
  const float half = std::min(iSystem->cameraSize.x, extent.Width()) / 2;
  leftLimit = extent.min.x + half;
  rightLimit = std::max(leftLimit, extent.max.x - half);
}

const std::vector<float>& IOScrollingObject::Tracks() const { return iSystem->multilevelCameraTracks; }

Vec2 IOScrollingObject::WithinLimits(Vec2 position) const {
  // The hub sorts its tracks and supplies one if there are none, so front and back are the lowest
  // and highest heights, as clamp needs.
  return glm::clamp(position, Vec2(leftLimit, Tracks().front()), Vec2(rightLimit, Tracks().back()));
}

void IOScrollingObject::IUpdate() {
  const bool isDragged = pointerId != EMPTY;
  if (!isDragged) {
    KeepAutoScrolling();
    // Adds one frame of the fling. With a friction of 0.05 its speed halves in about 14 frames.
    // The clamp also pulls back a target that a pan or edge scrolling has moved too far.
    targetPosition = WithinLimits(targetPosition + Vec2(dragVelocity * kFrameTime, 0));
    dragVelocity *= 1 - friction;
  }
  // x takes the target's value at once; y covers a fifth of the gap each frame, except under a
  // finger, where a lag would show.
  const Vec2 next =
      WithinLimits({targetPosition.x, Lerp(camPosition.y, targetPosition.y, isDragged ? 1 : kTrackEasing)});
  if (!lockX) camPosition.x = next.x;
  if (!lockY) camPosition.y = next.y;
  UpdateParallax();
}

void IOScrollingObject::UpdateParallax() {
  std::erase_if(parallaxObjects, [](const ParallaxObject& each) { return !each.layer; });
  for (const auto& [layer, home] : parallaxObjects) {
    // Worked out from the layer's first position, so errors do not add up. With D = 100, a layer
    // at x 0 and depth 25 stands at 40 - 40 * 0.75 = 10 when the camera is at 40; at depth 0 it
    // stays put.
    layer->SetPosition(WithX(home, camPosition.x - (camPosition.x - home.x) * (D - home.z) / D));
  }
}

Ref<IObject> IOScrollingObject::OnPointerDown(Vec2 worldPoint, int pointer) {
  // A second finger is claimed too, but its drags and its lift are ignored, since they do not
  // match pointerId.
  if (pointerId != EMPTY) return this;
  pointerId = pointer;
  multiLevelScroll = false;
  dragStartTouch = lastTouch = worldPoint;
  // Drops whatever way was left to go, so the room stops under the finger. An old dragVelocity may
  // stay: it is not applied during a drag, and OnPointerUp replaces it.
  targetPosition = camPosition;
  startFrame = lastTouchFrame = FrameCount();
  // Kept in viewport units because the camera may follow the finger, which would hide a swipe in
  // world units.
  startViewportY = iSystem->Camera->WorldToViewport(worldPoint).y;
  dragVelocities.clear();
  return this;
}

Ref<IObject> IOScrollingObject::OnPointerDrag(Vec2 worldPoint, int pointer) {
  if (pointer != pointerId) return this;
  Vec2 movement = lastTouch - worldPoint;
  // Further events within one frame give no sample, as their time would be zero.
  if (const int frames = FrameCount() - lastTouchFrame; frames > 0) {
    dragVelocities.push_back(movement.x / (static_cast<float>(frames) * kFrameTime));
    if (dragVelocities.size() > kSpeedSamples) dragVelocities.pop_front();
  }
  // Once over the threshold, the drag keeps moving the camera vertically until the finger lifts,
  // even if it comes back.
  multiLevelScroll |= std::abs(worldPoint.y - dragStartTouch.y) > multiLevelScrolThreshold;
  if (lockY || !multiLevelScroll) movement.y = 0;
  // Called before lastTouchFrame is renewed, because it measures the pause since the previous
  // event.
  WobbleBuildings(movement.x);

  // The finger stays on the same point of the room only as far as the camera can follow.
  const Vec2 next = WithinLimits(targetPosition + movement);
  if (lockX)
    movement.x = 0;
  else
    movement.x = next.x - targetPosition.x;
  if (movement.y != 0) movement.y = next.y - targetPosition.y;
  targetPosition += movement;
  // Once the camera has moved, the same spot on the screen shows a world point shifted by
  // movement. A finger going from x 5 to 3 moves the target by 2 and leaves lastTouch at 5, which
  // is what a resting finger then reports, so it adds nothing. At a limit movement is 0 and
  // lastTouch is 3.
  lastTouch = worldPoint + movement;
  lastTouchFrame = FrameCount();
  return this;
}

Ref<IObject> IOScrollingObject::OnPointerUp(Vec2 worldPoint, int pointer) {
  if (pointer != pointerId) return this;
  pointerId = EMPTY;
  dragVelocity = DragSpeed();
  if (!lockY) ChooseTrackAfterDrag(worldPoint);
  return this;
}

float IOScrollingObject::DragSpeed() const {
  if (dragVelocities.empty() || FrameCount() - lastTouchFrame >= kFlingFrames) return 0;
  return std::accumulate(dragVelocities.begin(), dragVelocities.end(), 0.0F) /
         static_cast<float>(dragVelocities.size());
}

void IOScrollingObject::WobbleBuildings(float movement) {
  constexpr float kNearLimit = 0.1F;
  constexpr float kGentleMove = 0.25F;
  constexpr float kBriskMove = 0.35F;
  constexpr int kLongestPause = 2;  // frames
  constexpr float kTopSpeed = 80;   // units a second

  const bool atLimit = camPosition.x - leftLimit <= kNearLimit || rightLimit - camPosition.x <= kNearLimit;
  if (atLimit || std::abs(movement) <= kGentleMove || FrameCount() - lastTouchFrame > kLongestPause) return;
  // The sway goes against the camera's movement: a speed of 40 gives a strength of -0.5, and from
  // 80 on it stays at -1. Restarting the one routine keeps two punches from writing the shared
  // value at once.
  const Punch punch{.strength = {-std::clamp(DragSpeed() / kTopSpeed, -1.0F, 1.0F), 0},
                    .vibrato = std::abs(movement) > kBriskMove ? Random().Range(4, 6) : 3,
                    .elasticity = 0.95F};
  Restart(wobbleRoutine, TweenPunch(punch, [](Vec2 sway) { SetGlobalShaderValue(kWobbleValue, sway.x); }));
}

void IOScrollingObject::ChooseTrackAfterDrag(Vec2 worldPoint) {
  const float rise = iSystem->Camera->WorldToViewport(worldPoint).y - startViewportY;
  // A quick, long stroke moves one track whatever the distance covered; otherwise the nearest
  // track wins. The camera goes against the finger: from track 1, a stroke of 0.3 screens upwards
  // in 10 frames leads to track 0.
  const bool isSwipe = std::abs(rise) > kSwipeLength && FrameCount() - startFrame < kSwipeFrames;
  SetMultilevelIndex(isSwipe ? multiLevelIndex + (rise > 0 ? -1 : 1) : GetNearestLevelIndex());
}

int IOScrollingObject::GetNearestLevelIndex() const {
  const auto distance = [this](float track) { return std::abs(track - camPosition.y); };
  // Between two equally near tracks the first, and so the lower, is taken.
  return static_cast<int>(std::ranges::min_element(Tracks(), {}, distance) - Tracks().begin());
}

void IOScrollingObject::SetMultilevelIndex(int index, bool snap) {
  // Callers may step past either end, as with -1 from the lowest track; the index then stays where
  // it is.
  multiLevelIndex = std::clamp(index, 0, static_cast<int>(Tracks().size()) - 1);
  targetPosition.y = Tracks()[multiLevelIndex];
  if (snap) camPosition.y = targetPosition.y;
}

bool IOScrollingObject::OnTap(Vec2 /*worldPoint*/, int /*pointer*/) {
  const Ref<ISystemHandler>& mode = iSystem->currentHandler;
  if (mode && mode->palette) mode->palette->OnBackgroundTap();
  return true;
}

bool IOScrollingObject::AutoScroll(Vec2 viewportNormalized, int pointer) {
  const bool atSide = std::abs(viewportNormalized.x) >= autoScrollThreshold;
  const bool atTopOrBottom = std::abs(viewportNormalized.y) >= autoScrollThreshold;
  if (atSide) targetPosition.x += kAutoScrollStep * Sign(viewportNormalized.x);

  // Each call at the top or bottom counts as one frame, and leaving the edge starts the wait
  // again. At the default of 1 second, a resting finger changes track once a second.
  autoMultiLevelScrollingTimeCount = atTopOrBottom ? autoMultiLevelScrollingTimeCount + kFrameTime : 0;
  if (atTopOrBottom && autoMultiLevelScrollingTimeCount >= autoMultiLevelScrollingTime) {
    SetMultilevelIndex(multiLevelIndex + (viewportNormalized.y < 0 ? -1 : 1));
    autoMultiLevelScrollingTimeCount = 0;
  }
  // Remembering the finger is what lets IUpdate go on scrolling without further events.
  if (atSide || atTopOrBottom) autoScrollPointerId = pointer;
  return atSide || atTopOrBottom;
}

/// A finger that rests at an edge sends no events.
void IOScrollingObject::KeepAutoScrolling() {
  const std::shared_ptr<IInputSystem> router = iSystem->iInputSystem;
  const int pointer = autoScrollPointerId;
  const Ref<IObject> carried = pointer != EMPTY && router ? router->GetPointerEventListener(pointer) : nullptr;
  // AutoScroll stands last because it moves the target: the other tests must first rule out a
  // finger that carries nothing or something fixed. When it does scroll, the drag is sent again,
  // since the resting finger is now over another part of the room.
  if (!carried || carried->isStatic || carried->id == ID::CHARACTER_PALETTE ||
      !AutoScroll(router->GetViewportOffset(pointer), pointer)) {
    autoMultiLevelScrollingTimeCount = 0;
    autoScrollPointerId = EMPTY;
  } else if (const Ref<IObject> moved = carried->OnPointerDrag(router->GetCurrentWorldPosition(pointer), pointer)) {
    moved->AutoScrolled();
  }
}

void IOScrollingObject::ChangeCameraPosition(float x) { targetPosition.x = std::clamp(x, leftLimit, rightLimit); }

void IOScrollingObject::StartPanning(float start, float end) {
  Restart(panRoutine, Pan(start, std::clamp(end, leftLimit, rightLimit)));
}

void IOScrollingObject::BringIntoView(float left, float right) {
  // Kept between the span and the screen's edge where it fits, so that a panel as tall as the view stays clear of the
  // buttons in the top corners.
  constexpr float kMargin = kCornerButtonWidth;
  const float half = iSystem->cameraSize.x / 2;
  // The margin shrinks to what the view has left over. With a view 16 wide and the camera at 5, a
  // span from 10 to 14 gets 2.2 and moves the camera to 14 + 2.2 - 8 = 8.2. A span of 14 gets 1 on
  // each side, fills the view and is centred.
  const float margin = std::clamp((half * 2 - (right - left)) / 2, 0.0F, kMargin);
  float x = targetPosition.x;
  if (right - left + (margin * 2) >= half * 2) {
    x = (left + right) / 2;
  } else if (left - margin < x - half) {
    x = left - margin + half;
  } else if (right + margin > x + half) {
    x = right + margin - half;
  }
  x = std::clamp(x, leftLimit, rightLimit);
  if (std::abs(x - targetPosition.x) > 0.01F) StartPanning(camPosition.x, x);
}

Routine IOScrollingObject::Pan(float start, float end) {
  camPosition.x = start;
  // Runs through frame 100 itself, so that the last step lands exactly on end.
  for (int frame = 0; frame <= kPanFrames && pointerId == EMPTY; ++frame) {
    targetPosition.x = Eased(Ease::outQuad, start, end, static_cast<float>(frame) / kPanFrames);
    co_await NextFrame();
  }
}

Routine IOScrollingObject::PanCameraSmoothly(float start, float end, float velocity) {
  constexpr float kSmoothTime = 0.3F;  // seconds
  end = std::clamp(end, leftLimit, rightLimit);
  camPosition.x = targetPosition.x = start;
  // The lambda changes velocity and the target by reference; both outlive the waits, as the
  // parameters belong to the routine. From rest, one second leaves about a hundredth of the
  // distance.
  co_await Over(1, [&](float) { targetPosition.x = SmoothDamp(targetPosition.x, end, velocity, kSmoothTime); });
}

void IOScrollingObject::SaveCameraPosition(const Json& configData) const {
  Service<CameraMemory>().positions[MemoryKey(configData)] = camPosition.x;
}

void IOScrollingObject::InitializeCameraPosition(const Json& configData, const Json& sceneData) {
  const auto& remembered = Service<CameraMemory>().positions;
  const float saved = sceneData["cameraPosition"].AsFloat();
  // This run's memory goes before the file. A saved 0 counts as no position, and a value that is
  // not finite is refused because clamping would not repair it.
  if (const auto found = remembered.find(MemoryKey(configData)); found != remembered.end()) {
    camPosition.x = found->second;
  } else if (saved != 0 && std::isfinite(saved)) {
    camPosition.x = saved;
  }
  // Without this the next IUpdate would take the camera back to the old target.
  targetPosition = camPosition;
}

}  // namespace lumo::core
