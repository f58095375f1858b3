#pragma once

#include "play/Child.h"
#include "play/Game.h"
#include "play/Room.h"
#include "support/EngineTest.h"

namespace lumo {

/// The whole game, played by touches:
///
///     struct Kitchen : GameTest {
///       Kitchen() : GameTest("Apartment_Kitchen") {}
///     };
///
///     TEST_F(Kitchen, AnAppleStaysOnTheTable) {
///       child.Drag("Apple", "Table");
///       child.LeaveAndReturn();
///       EXPECT_EQ(room.HolderOf("Apple"), "Table");
///     }
///
/// Any error that the engine reports fails the test.
class GameTest : public testing::Test {
 protected:
  /// Without a scene, the test calls `game.Launch()` or `game.Open(id)` itself.
  explicit GameTest(const std::string& sceneId = {}) {
    if (!sceneId.empty()) game.Open(sceneId);
  }
  ~GameTest() override { EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()); }

  TemporaryDir dataDir;
  play::Game game{TestEnvironment(dataDir.Path())};
  play::Child child{game};
  play::Room room;
};

/// Matches a point within a twentieth of a unit of another.
MATCHER_P(IsNear, point, "is near " + testing::PrintToString(Vec2(point))) {
  return glm::distance(Vec2(arg), Vec2(point)) < 0.05F;
}

}  // namespace lumo
