/*
 * Runs a maze on a sliding panel: crayons are dragged from start to end, and once the last arrives
 * the panel goes up and the locker is toggled. OpenCanvas brings in a fresh level and links its
 * crayons to the board; a crayon tests its own place while it is dragged and reports through
 * CrayonReachedDestination when it is let go after reaching its end. The handles celebration and
 * returning double as state: while one is set its routine is running and touches are refused, so
 * each routine must clear its own as its last step.
 */
#include "minigames/Maze.h"

#include <algorithm>

#include "core/ID.h"
#include "core/Utilities.h"
#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "platform/AnalyticsManager.h"

namespace lumo::minigames {

namespace ID = core::ID;
using core::SoundManager;
using Analytics = platform::AnalyticsManager::Builder;

LUMO_DEFINE(MazeLocker);
LUMO_DEFINE(MazeManager);
LUMO_DEFINE(MazeCrayon);
LUMO_DEFINE(MazeClose);

void MazeLocker::OnRestored() {
  // Set before the base class runs, so that it works from a shut locker whatever state was saved.
  currentState = library::kClosed;
  IOLocker::OnRestored();
}

// The board

void MazeManager::Init() {
  isStatic = true;
  id = ID::MAZE;
  onReleaseFilter.Reset();
  if (!panel) panel = GetNode();
  if (winPicture) winPicture->SetActive(false);
  openSound = SoundManager::GetAudioKey(openSound, "");
  closeSound = SoundManager::GetAudioKey(closeSound, "");
  winSound = SoundManager::GetAudioKey(winSound, "");
  // Shut from the start, without a sound as the room comes in.
  isOpen = false;
  panel->SetLocalPosition(closePosition);
}

bool MazeManager::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // While a win is shown the panel goes up by itself.
  if (celebration) return true;
  // Without a locker a tap toggles the panel. With one a tap can only open it, and only while the
  // locker is shut; it then goes up through its cross, a win or too many touches of a wall.
  if (!secretDoor) {
    isOpen ? CloseCanvas() : OpenCanvas();
  } else if (secretDoor->currentState == library::kClosed && !isOpen) {
    OpenCanvas();
  }
  return true;
}

void MazeManager::OpenCanvas() {
  PlaySound(openSound);
  isOpen = true;
  // It comes down in front of the child, wherever the room is scrolled to.
  Vec3 target = openPosition;
  // The panel is shifted by how far the camera stands from the board: a camera at x 15 and a board
  // at 12 add 3. A board that is its own panel keeps openPosition as it is.
  if (iSystem && iSystem->Camera && panel.Get() != &GetNode()) {
    target.x += iSystem->Camera->GetNode().Position().x - GetNode().Position().x;
  }
  Restart(slide, Slide(target));
  SetRandomLevel();
}

void MazeManager::CloseCanvas() {
  PlaySound(closeSound);
  isOpen = false;
  Restart(slide, Slide(closePosition));
}

Routine MazeManager::Slide(Vec3 to) {
  // Starting from where the panel is now lets a new slide take over from an unfinished one without
  // a jump. After 0.1 of the 0.4 seconds it is a quarter of the way; the loop ends short of the
  // target, which is set exactly below.
  const Vec3 from = panel->LocalPosition();
  for (float time = 0; time < kSlideTime; time += kFrameTime) {
    panel->SetLocalPosition(Lerp(from, to, time / kSlideTime));
    co_await NextFrame();
  }
  panel->SetLocalPosition(to);
  slide = {};
}

void MazeManager::SetRandomLevel() {
  if (mazeLevels.empty()) return;
  if (loadedLevel) loadedLevel->Destroy();
  Node& level = Random().Pick(mazeLevels).Instantiate({.parent = LevelParent ? LevelParent : panel});
  level.SetLocalPosition(ZeroVector);
  level.SetLocalRotation(kNoRotation);
  loadedLevel = level;
  const std::vector<Ref<MazeCrayon>> crayons = level.GetAllInChildren<MazeCrayon>(Search::All);
  totalCrayons = static_cast<int>(crayons.size());
  completedCrayons = 0;
  for (const Ref<core::IObject>& object : level.GetAllInChildren<core::IObject>(Search::All)) {
    object->SetISystem(iSystem);
    object->OnReleased();
  }
  // A crayon's OnCreate looks for the board above it; this also covers a LevelParent that is not
  // below the board.
  for (const Ref<MazeCrayon>& crayon : crayons) crayon->_mazeManager = this;
}

void MazeManager::CrayonReachedDestination() {
  // The count must match exactly, and a celebration under way is not started twice: of three
  // crayons, the third call starts it.
  if (++completedCrayons == totalCrayons && !celebration) celebration = Start(LevelComplete());
}

// The handle stays set throughout, about three seconds, so taps on the board and its cross do
// nothing meanwhile. The second wait outlasts the slide of 0.4 seconds, so the picture is hidden
// only once the panel is up.
Routine MazeManager::LevelComplete() {
  PlaySound(winSound);
  if (winPicture) winPicture->SetActive(true);
  co_await Seconds(kWinShown);
  CloseCanvas();
  co_await Seconds(kLockerDelay);
  if (winPicture) winPicture->SetActive(false);
  if (secretDoor) OpenHiddenCompartment();
  celebration = {};
}

void MazeManager::OpenHiddenCompartment() { secretDoor->Start(secretDoor->ToggleLocker()); }

// The panel's cross

void MazeClose::Init() {
  isStatic = true;
  onReleaseFilter.Reset();
}

bool MazeClose::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  const Ref<MazeManager> board = GetNode().GetInParents<MazeManager>();
  if (board && board->IsOpen() && !board->IsCelebrating()) board->CloseCanvas();
  return true;
}

// A crayon

void MazeCrayon::OnCreate() {
  IObject::OnCreate();
  if (const Ref<Node> above = GetNode().Parent()) _mazeManager = above->GetInParents<MazeManager>();
  _journey.clear();
  if (_lineRenderer) _lineRenderer->points.clear();
  SetLocalPosition(startPosition);
}

void MazeCrayon::Init() {
  isInteractive = true;
  id = ID::MAZE_CRAYON;
  onReleaseFilter.Reset();
  pickSound = SoundManager::GetAudioKey(pickSound, "");
  bumpSound = SoundManager::GetAudioKey(bumpSound, "");
  SetLocalPosition(startPosition);
}

void MazeCrayon::IUpdate() {
  // On its way back, or home on its end point, it no longer follows the finger.
  if (returning || reachedEndPoint) return;
  IObject::IUpdate();
}

void MazeCrayon::OnSelected() {
  Analytics("Object_Selected").Add("Name", Name()).Add("Hierarchy", core::GetAnalyticsName(*this)).Send();
  moveRoutine.Stop();
  PlaySound(pickSound);
}

Ref<core::IObject> MazeCrayon::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // Once counted it is done; on its way back it is not to be caught.
  if (arrived || returning || IsSelected()) return nullptr;
  _journey.clear();
  UpdateLineRenderer();
  _journey.push_back(LocalPosition());
  UpdateLineRenderer();
  return IObject::OnPointerDown(worldPoint, pointerId);
}

Ref<core::IObject> MazeCrayon::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  if (pointerId != draggingPointerId) return nullptr;
  // The crayon's own position is tested, not the finger's. Walls come before the end, so where the
  // two overlap the wall wins.
  const Vec3 at = Position();
  if (IsInWalls(at)) {
    // isInteractive drops at the first touch, so the sound is not repeated while the crayon is
    // still in the wall.
    if (isInteractive) PlaySound(bumpSound);
    isInteractive = false;
    if (!reachedEndPoint) ReturnToStartPoint();
    if (++attempt >= noOfAttempt) {
      attempt = 0;
      if (_mazeManager) _mazeManager->CloseCanvas();
    }
  } else if (IsOnEnd(at)) {
    reachedEndPoint = true;
    SnapToEnd();
    isInteractive = false;
  } else if (isInteractive && !reachedEndPoint) {
    _journey.push_back(LocalPosition());
    UpdateLineRenderer();
  }
  return IObject::OnPointerDrag(worldPoint, pointerId);
}

Ref<core::IObject> MazeCrayon::OnPointerUp(Vec2 worldPoint, int pointerId) {
  if (pointerId != draggingPointerId) return nullptr;
  // Once it has touched its end point, the arrival counts however far past it the finger is lifted, and only once.
  if (reachedEndPoint && !_journey.empty()) {
    arrived = true;
    SnapToEnd();
    if (_mazeManager) _mazeManager->CrayonReachedDestination();
  } else if (reachedEndPoint) {
    reachedEndPoint = false;
    SetLocalPosition(startPosition);
  } else if (!returning) {
    ReturnToStartPoint();
  }
  isInteractive = true;
  return IObject::OnPointerUp(worldPoint, pointerId);
}

bool MazeCrayon::IsInWalls(Vec2 worldPoint) const {
  if (!obsticleCollider2D) return false;
  return std::ranges::any_of(obsticleCollider2D->GetAllInChildren<Collider>(),
                             [&](const Ref<Collider>& wall) { return wall->Contains(worldPoint); });
}

bool MazeCrayon::IsOnEnd(Vec2 worldPoint) const {
  if (!endCollider2D) return false;
  return std::ranges::any_of(endCollider2D->GetAllInChildren<Collider>(),
                             [&](const Ref<Collider>& end) { return end->Contains(worldPoint); });
}

void MazeCrayon::SnapToEnd() {
  if (!endCollider2D) return;
  const Vec3 end = endCollider2D->Position();
  SetPosition(Vec3(end.x, end.y, Position().z));
}

void MazeCrayon::UpdateLineRenderer() {
  if (reachedEndPoint || !_lineRenderer) return;
  const Ref<Node> level = GetNode().Parent();
  // Points are kept in the maze's space and pass through the world into the line's own. Without
  // turn or scale, a point at 2 in a maze at 10 is at 12 in the world, and at 1 for a line whose
  // node is at 11.
  const Mat4 toLine = glm::inverse(_lineRenderer->GetNode().Matrix());
  _lineRenderer->points.clear();
  for (const Vec3& point : _journey) {
    const Vec3 world = level ? level->ToWorld(point) : point;
    _lineRenderer->points.emplace_back(Vec3(toLine * Vec4(world, 1)));
  }
}

void MazeCrayon::ReturnToStartPoint() {
  if (!returning) returning = Start(Return());
}

Routine MazeCrayon::Return() {
  // One point is undone each frame, newest first, so a way of 30 points takes 30 frames and the
  // line shrinks along with it.
  while (!_journey.empty()) {
    const Vec3 point = _journey.back();
    _journey.pop_back();
    SetLocalPosition(Vec3(point.x, point.y, LocalPosition().z));
    UpdateLineRenderer();
    co_await NextFrame();
  }
  SetLocalPosition(startPosition);
  // Back at its start it waits to be picked up again.
  draggingPointerId = EMPTY;
  isInteractive = true;
  returning = {};
}

}  // namespace lumo::minigames
