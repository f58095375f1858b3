#include "minigames/SolarSystem.h"
#include "objects/library/doors/IOAnimatedDoor.h"
#include "objects/town_services/space/SpaceProps.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::RobotMinigame;
using services::IOPlanet;

// The bedroom's robot cabinet: each robot put together on its board, or given up with the cross, stands behind the
// cabinet's door, small until it is taken out.
struct RobotCabinet : WithGuests {
  RobotCabinet() : WithGuests("Apartment_Bedroom") {}

  RobotMinigame& Builder() { return room.Get<RobotMinigame>("Builder"); }
  int DoorState() { return room.Get<library::IOAnimatedDoor>("CabinetDoor").currentState; }
  bool BoardOut(int i) { return room.Find("RobotBoard" + std::to_string(i), Search::All).IsActiveSelf(); }
  void Build(int board) {
    static const char* const parts[] = {"RobotHead", "RobotBody", "RobotArmL", "RobotArmR"};
    static const char* const places[] = {"HeadPlace", "BodyPlace", "ArmLPlace", "ArmRPlace"};
    Node& root = room.Find("RobotBoard" + std::to_string(board), Search::All);
    for (int i = 0; i < 4; ++i) {
      Node& part = *root.FindDeep(parts[i]);
      if (part.Get<IOPlanet>()->isStatic) continue;
      child.Drag(part, *root.FindDeep(places[i]));
      child.Wait(0.5F);
    }
  }
};

TEST_F(RobotCabinet, EachRobotBuiltOrGivenUpStandsSmallBehindTheDoorThatOpens) {
  EXPECT_FALSE(BoardOut(1));
  EXPECT_EQ(DoorState(), 0);
  child.Tap("Builder");
  child.Wait(5);
  ASSERT_TRUE(BoardOut(1));
  Build(1);
  EXPECT_EQ(room.TimesHeard("fanfare"), 1);
  child.Tap("Builder");  // refused while the board goes up
  child.Wait(6);
  EXPECT_FALSE(BoardOut(1));
  ASSERT_EQ(room.FindAll("BuiltRobot").size(), 1U);
  EXPECT_EQ(room.HolderOf("BuiltRobot"), "RobotCabinet");
  EXPECT_EQ(room.Find("BuiltRobot").LocalScale().x, 0.5F);
  EXPECT_EQ(DoorState(), 1);

  // Taken out, it grows and the door swings to.
  child.Drag("BuiltRobot", Vec2(room.Position("Builder").x + 4, -5));
  child.Wait(1);
  EXPECT_EQ(room.Find("BuiltRobot").LocalScale().x, 1);
  EXPECT_EQ(DoorState(), 0);

  // The second board, closed half done, still gives its robot; then there is none left.
  child.Tap("Builder");
  child.Wait(5);
  ASSERT_TRUE(BoardOut(2));
  child.Tap("RobotCross");
  child.Tap("RobotCross");
  child.Wait(6);
  EXPECT_FALSE(BoardOut(2));
  EXPECT_EQ(room.FindAll("BuiltRobot2").size(), 1U);
  EXPECT_EQ(Builder().random, 2);
  EXPECT_EQ(DoorState(), 1);
  child.Tap("Builder");
  child.Wait(5);
  EXPECT_FALSE(BoardOut(1));
  EXPECT_FALSE(BoardOut(2));

  // Both robots come back once each.
  child.LeaveAndReturn();
  EXPECT_EQ(room.FindAll("BuiltRobot").size(), 1U);
  EXPECT_EQ(room.FindAll("BuiltRobot2").size(), 1U);
  EXPECT_EQ(room.FindAll("RobotHead", Search::All).size(), 2U);
}

}  // namespace
}  // namespace lumo
