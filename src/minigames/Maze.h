#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Template.h"
#include "objects/town_services/bank/IOLocker.h"

namespace lumo {
class LineRenderer;
}

namespace lumo::minigames {

class MazeCrayon;

/// A locker that a won maze opens. It is always found shut, since the maze that opens it starts afresh too.
class MazeLocker : public services::IOLocker {
  LUMO_COMPONENT(MazeLocker, services::IOLocker)

 public:
  void OnRestored() override;
};

/// A maze poster on the wall. A tap slides a panel down with a maze picked at random; once every crayon has been drawn
/// from its start to its end without touching a wall, a win picture shows, the panel goes up and the locker opens.
class MazeManager : public core::IObject {
  LUMO_COMPONENT(MazeManager, IObject, mazeLevels, LevelParent, ZeroVector, panel, openPosition, closePosition,
                 winPicture, openSound, closeSound, winSound, secretDoor)

 public:
  static constexpr float kSlideTime = 0.4F;  // seconds
  static constexpr float kWinShown = 2;      // seconds before the panel goes up
  static constexpr float kLockerDelay = 1;   // seconds from then to the locker

  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  void OpenCanvas();
  void CloseCanvas();
  void SetRandomLevel();
  void CrayonReachedDestination();
  Routine LevelComplete();
  void OpenHiddenCompartment();

  bool IsOpen() const { return isOpen; }
  bool IsCelebrating() const { return static_cast<bool>(celebration); }

  std::vector<Template<>> mazeLevels;
  Ref<Node> loadedLevel;
  Ref<Node> LevelParent;
  Vec3 ZeroVector{0};
  Ref<Node> panel;  // what slides; the board itself if none is given
  Vec3 openPosition{0};
  Vec3 closePosition{0};
  Ref<Node> winPicture;
  Sound openSound;
  Sound closeSound;
  Sound winSound;
  Ref<services::IOLocker> secretDoor;
  int totalCrayons = 0;
  int completedCrayons = 0;

 private:
  Routine Slide(Vec3 to);

  bool isOpen = false;
  RoutineHandle slide;
  RoutineHandle celebration;
};

/// The cross on the maze's panel, which sends it up unfinished.
class MazeClose : public core::IObject {
  LUMO_COMPONENT(MazeClose, IObject)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
};

/// A crayon in a maze, which draws its line as the child drags it. A wall sends it back along the line; on its end
/// point it stays, line and all.
class MazeCrayon : public core::IObject {
  LUMO_COMPONENT(MazeCrayon, IObject, startPosition, endCollider2D, obsticleCollider2D, _lineRenderer, noOfAttempt,
                 pickSound, bumpSound)

 public:
  void OnCreate() override;
  void Init() override;
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  void OnSelected() override;
  /// It stays in its maze: no floor or shelf takes it.
  void OnReleased() override {}

  void UpdateLineRenderer();
  void ReturnToStartPoint();

  bool IsInWalls(Vec2 worldPoint) const;
  bool IsOnEnd(Vec2 worldPoint) const;
  bool IsReturning() const { return static_cast<bool>(returning); }
  bool HasArrived() const { return arrived; }
  int PointCount() const { return static_cast<int>(_journey.size()); }

  Vec3 startPosition{0};
  Ref<Node> endCollider2D;       // its colliders are the end point's area
  Ref<Node> obsticleCollider2D;  // its colliders, and those below it, are the walls
  Ref<LineRenderer> _lineRenderer;
  Ref<MazeManager> _mazeManager;
  std::vector<Vec3> _journey;  // in the maze, newest last, so that the line goes wherever the panel slides
  bool isInteractive = false;
  bool reachedEndPoint = false;
  int attempt = 0;
  int noOfAttempt = 3;
  Sound pickSound;
  Sound bumpSound;  // when it touches a wall

 private:
  Routine Return();
  void SnapToEnd();

  RoutineHandle returning;
  bool arrived = false;  // counted on the board, after which it takes no more touches
};

}  // namespace lumo::minigames
