#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "minigames/Maze.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::MazeCrayon;
using minigames::MazeManager;
using play::At;

constexpr float kCell = 1.8F;         // the mazes' grid
constexpr float kFingerStep = 0.05F;  // units a frame, slow enough that the crayon keeps up round corners

struct ClassroomMaze : WithGuests {
  ClassroomMaze() : WithGuests("School_Classroom") { child.ScrollTo(room.Position("MazeBoard").x); }

  MazeManager& Board() { return room.Get<MazeManager>("MazeBoard"); }
  MazeCrayon& Crayon(const std::string& colour) { return room.Get<MazeCrayon>(colour + "Crayon"); }
  int LockerState() { return room.Get<core::IOSimpleTap>("Locker").currentState; }
  bool IsShown() { return room.Find("MazePanel", Search::All).Position().y < 4; }

  void Open() {
    child.Tap("MazeBoard");
    child.Wait(MazeManager::kSlideTime + 0.2F);
  }

  /// The way through the maze, from the crayon's start, cell by cell, to its food: found by trying the walls.
  std::vector<Vec2> Way(MazeCrayon& crayon) {
    const Vec2 start = crayon.Position();
    const Vec2 goal = crayon.endCollider2D->Position();
    const auto isClear = [&](Vec2 from, Vec2 to) {
      for (float t = 0; t <= 1; t += 0.02F) {
        if (crayon.IsInWalls(from + (to - from) * t)) return false;
      }
      return true;
    };
    const Vec2 first = start + Vec2(kCell / 4, 0);
    const auto key = [&](Vec2 cell) {
      return std::pair(static_cast<int>(std::lround((cell.x - first.x) / kCell)),
                       static_cast<int>(std::lround((cell.y - first.y) / kCell)));
    };
    std::map<std::pair<int, int>, Vec2> cameFrom;
    std::deque<Vec2> open{first};
    cameFrom[key(first)] = start;
    while (!open.empty()) {
      const Vec2 cell = open.front();
      open.pop_front();
      if (glm::distance(cell, goal) < kCell && isClear(cell, goal)) {
        std::vector<Vec2> way{goal, cell};
        for (Vec2 at = cell; glm::distance(at, start) > 0.01F;) way.push_back(at = cameFrom[key(at)]);
        return {way.rbegin(), way.rend()};
      }
      for (const Vec2 step : {Vec2(kCell, 0), Vec2(-kCell, 0), Vec2(0, kCell), Vec2(0, -kCell)}) {
        const Vec2 next = cell + step;
        if (std::abs(next.x - first.x) > 6 * kCell || cameFrom.contains(key(next)) || !isClear(cell, next)) continue;
        cameFrom[key(next)] = cell;
        open.push_back(next);
      }
    }
    ADD_FAILURE() << "no way through for " << crayon.Name();
    return {};
  }

  /// Draws slowly along the points with a finger on the crayon's tip, and lifts it that far past the last one.
  void Draw(MazeCrayon& crayon, const std::vector<Vec2>& points, Vec2 past = Vec2(0)) {
    Vec2 finger = crayon.Position();
    child.Down(0, At(finger));
    for (Vec2 point : points) {
      while (glm::distance(finger, point) > kFingerStep) {
        finger += glm::normalize(point - finger) * kFingerStep;
        child.Move(0, At(finger));
      }
      for (int frame = 0; frame < 12; ++frame) child.Move(0, At(finger = point));
    }
    if (past != Vec2(0)) child.Move(0, At(finger + past));
    child.Up(0);
  }
};

TEST_F(ClassroomMaze, BothCrayonsHomeOpenTheLockerOnTheMedal) {
  EXPECT_FALSE(IsShown());
  EXPECT_FALSE(IsInReach("MazeMedal"));
  Open();
  ASSERT_TRUE(IsShown());
  ASSERT_TRUE(Board().loadedLevel);
  EXPECT_EQ(Board().totalCrayons, 2);

  // A crayon let go halfway goes back to its start and takes its line with it.
  MazeCrayon& red = Crayon("Red");
  const Vec2 redStart = red.Position();
  const std::vector<Vec2> redWay = Way(red);
  ASSERT_GT(redWay.size(), 3U);
  Draw(red, {redWay[0], redWay[1]});
  child.Wait(1);
  EXPECT_NEAR(red.Position().x, redStart.x, 0.01F);
  EXPECT_EQ(red.PointCount(), 0);
  EXPECT_FALSE(red.HasArrived());

  // Drawn all the way, and lifted a little past its food, it stays there with its line, counted once.
  Draw(red, redWay, Vec2(1.5F, 0));
  child.Wait(0.5F);
  EXPECT_TRUE(red.HasArrived());
  EXPECT_EQ(Board().completedCrayons, 1);
  EXPECT_GT(std::ssize(red._lineRenderer->points), 10);
  const Vec2 home = red.Position();
  child.Drag(red, Vec2(home.x - 3, home.y));
  child.Drag(red, *red.endCollider2D);
  EXPECT_EQ(Board().completedCrayons, 1);
  EXPECT_NEAR(red.Position().x, home.x, 0.01F);

  const int cheers = room.TimesHeard("fanfare");
  Draw(Crayon("Blue"), Way(Crayon("Blue")));
  child.Wait(0.5F);
  EXPECT_EQ(Board().completedCrayons, 2);
  EXPECT_EQ(room.TimesHeard("fanfare"), cheers + 1);
  EXPECT_TRUE(room.Find("MazeWinStar").IsActive());
  child.Wait(MazeManager::kWinShown + 0.5F);
  EXPECT_FALSE(IsShown());
  EXPECT_EQ(LockerState(), 0);
  child.Wait(MazeManager::kLockerDelay + 0.5F);
  EXPECT_FALSE(room.Find("MazeWinStar", Search::All).IsActive());
  EXPECT_EQ(LockerState(), 1);
  EXPECT_TRUE(IsInReach("MazeMedal"));

  // While the locker stands open the poster brings no maze.
  child.Tap("MazeBoard");
  child.Wait(1);
  EXPECT_FALSE(IsShown());

  // The medal taken out stays the child's; the locker is found shut, and no crayon of the maze is written down.
  child.Drag("MazeMedal", Vec2(43.5F, -6.5F));
  child.Wait(1);
  std::string saved;
  ReturnWithEditedFile(game, [&](Json& file) { saved = file.Dump(); });
  child.Wait(3);
  EXPECT_EQ(saved.find("MazeCrayon"), std::string::npos);
  EXPECT_EQ(saved.find("MazeLevel"), std::string::npos);
  EXPECT_EQ(room.Count("MazeMedal"), 1);
  EXPECT_FALSE(room.IsIn("MazeMedal", "LockerFloor"));
  EXPECT_EQ(LockerState(), 0);
  EXPECT_EQ(room.Count("RedCrayon"), 0);
  child.ScrollTo(room.Position("MazeBoard").x);
  Open();
  EXPECT_TRUE(IsShown());
}

// Each wall touched sends the crayon back along its line; the third sends the maze up, unfinished.
TEST_F(ClassroomMaze, ThreeTouchesOfAWallCloseThePanel) {
  Open();
  MazeCrayon& red = Crayon("Red");
  const Vec2 start = red.Position();
  const Vec3 startInMaze = red.LocalPosition();
  for (int touch = 1; touch <= 3; ++touch) {
    ASSERT_TRUE(IsShown()) << touch;
    // Straight up, into the maze's top wall.
    Draw(red, {start + Vec2(0.2F, 0), start + Vec2(0.2F, kCell)});
    child.Wait(1);
    EXPECT_NEAR(red.LocalPosition().x, startInMaze.x, 0.01F) << touch;
    EXPECT_NEAR(red.LocalPosition().y, startInMaze.y, 0.01F) << touch;
    EXPECT_EQ(red.PointCount(), 0) << touch;
    EXPECT_TRUE(red._lineRenderer->points.empty()) << touch;
    EXPECT_EQ(red.attempt, touch % 3) << touch;
  }
  EXPECT_FALSE(IsShown());
  EXPECT_EQ(Board().completedCrayons, 0);
  // Without a win the locker stays shut and the poster opens the maze again.
  EXPECT_EQ(LockerState(), 0);
  Open();
  EXPECT_TRUE(IsShown());
  child.Tap("MazeCross");
  child.Wait(MazeManager::kSlideTime + 0.2F);
  EXPECT_FALSE(IsShown());
}

}  // namespace
}  // namespace lumo
