#pragma once

#include <deque>
#include <vector>

#include "core/entities/IObject.h"

namespace lumo::core {

/// The room's background: it takes the touches that nothing else wants, and decides where the camera goes.
class IOScrollingObject : public IObject {
  LUMO_COMPONENT(IOScrollingObject, IObject, autoScrollThreshold, lockX, lockY, multiLevelScrolThreshold,
                 autoMultiLevelScrollingTime, D, friction)

 public:
  void Init() override;
  void OnRegistered() override {}
  void OnUnRegistered() override {}
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointer) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointer) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointer) override;
  bool OnTap(Vec2 worldPoint, int pointer) override;

  /// Scrolls towards a finger that carries something near an edge (-0.5 to 0.5 across the screen), and keeps at it.
  virtual bool AutoScroll(Vec2 viewportNormalized, int pointer);

  /// Fits the limits to the hub's box and the width of the view.
  virtual void UpdateLimits();
  float LeftLimit() const { return leftLimit; }
  float RightLimit() const { return rightLimit; }

  /// Sends the camera to that x, as far as the limits allow.
  void ChangeCameraPosition(float x);
  void HorizontalScrollIncrement(float dx) { targetPosition.x += dx; }

  /// The storey that the camera is on, from the bottom.
  int MultiTrackIndex() const { return multiLevelIndex; }
  void SetMultilevelIndex(int index, bool snap = false);

  /// A slow pan that a drag of the background cuts short.
  void StartPanning(float start, float end);
  /// How far from the screen's left and right edges the Back and sound buttons reach, in world units, on every shape.
  static constexpr float kCornerButtonWidth = 2.2F;

  /// Pans only as far as needed for the span from left to right (in world x) to be seen whole, clear of the corner
  /// buttons where it fits, as a panel that opens beside the middle of the view must be on a narrow screen.
  void BringIntoView(float left, float right);
  void StopPanning() { panRoutine.Stop(); }

  /// A damped pan of one second.
  Routine PanCameraSmoothly(float start, float end, float velocity);

  /// Remembers the camera's x in this room for the rest of the run.
  void SaveCameraPosition(const Json& configData) const;

  /// Starts from what was remembered, else from what the room's file says.
  void InitializeCameraPosition(const Json& configData, const Json& sceneData);

  Vec2 camPosition{0};     // where the camera is in the next frame
  Vec2 targetPosition{0};  // where it is heading
  bool lockX = false;
  bool lockY = true;

 private:
  struct ParallaxObject {
    Ref<Node> layer;
    Vec3 position;
  };

  const std::vector<float>& Tracks() const;
  Vec2 WithinLimits(Vec2 position) const;
  int GetNearestLevelIndex() const;
  void ChooseTrackAfterDrag(Vec2 worldPoint);
  void KeepAutoScrolling();
  void UpdateParallax();
  float DragSpeed() const;
  void WobbleBuildings(float movement);
  Routine Pan(float start, float end);

  float autoScrollThreshold = 0.4F;       // screens from the middle
  float multiLevelScrolThreshold = 1;     // how far a drag must go up or down before the camera follows
  float autoMultiLevelScrollingTime = 1;  // seconds at the top or bottom edge for each change of track
  float D = 100;                          // the depth at which a parallax layer moves with the camera
  float friction = 0.05F;                 // what a fling loses each frame

  float leftLimit = 0;
  float rightLimit = 0;
  int multiLevelIndex = 0;
  std::vector<ParallaxObject> parallaxObjects;
  RoutineHandle panRoutine;
  RoutineHandle wobbleRoutine;

  int pointerId = EMPTY;
  bool multiLevelScroll = false;
  Vec2 dragStartTouch{0};
  Vec2 lastTouch{0};
  float startViewportY = 0;
  int startFrame = 0;
  int lastTouchFrame = 0;
  std::deque<float> dragVelocities;
  float dragVelocity = 0;  // units a second

  int autoScrollPointerId = EMPTY;
  float autoMultiLevelScrollingTimeCount = 0;
};

/// The background of a scene that does not scroll.
class IONoScrollingObject : public IOScrollingObject {
  LUMO_COMPONENT(IONoScrollingObject, IOScrollingObject)

 public:
  void Init() override;
  void IUpdate() override {}
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointer*/) override { return nullptr; }
  Ref<IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointer*/) override { return nullptr; }
  Ref<IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointer*/) override { return nullptr; }
  bool OnTap(Vec2 /*worldPoint*/, int /*pointer*/) override { return false; }
  bool AutoScroll(Vec2 /*viewportNormalized*/, int /*pointer*/) override { return false; }
  void UpdateLimits() override {}
};

}  // namespace lumo::core
