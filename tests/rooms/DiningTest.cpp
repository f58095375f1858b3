#include "objects/food_garden/restaurant/IOCircularFoodConveyorBelt.h"
#include "objects/food_garden/restaurant/ServingRobot.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using restaurant::IEPathFollowRobot;
using restaurant::IOCircularFoodConveyorBelt;

struct Dining : WithGuests {
  Dining() : WithGuests("Restaurant_Dining") {}

  static IOCircularFoodConveyorBelt& Belt() { return play::Room::Get<IOCircularFoodConveyorBelt>("FoodBelt"); }
  static IEPathFollowRobot& Robot() { return play::Room::Get<IEPathFollowRobot>("ServingRobot"); }
};

TEST_F(Dining, TheBeltFillsItselfOnceEmptiedAndKeepsWhatTheChildPutsOnIt) {
  child.Wait(8);
  ASSERT_EQ(Belt().Carried(), 5);
  const Vec2 before = room.Position("BeltSushi");
  child.Wait(1);
  EXPECT_GT(glm::distance(before, room.Position("BeltSushi")), 0.8F) << "it rides round";

  // Taking one off leaves the rest, and nothing is made while any dish rides.
  child.Drag("BeltSushi", {78.5F, -6.5F});
  child.Wait(5);
  EXPECT_EQ(Belt().Carried(), 4);
  EXPECT_EQ(room.HolderOf("BeltSushi"), "");

  // Only food rides; put back, the dish joins the loop where it is nearest.
  child.Drag("Drum", "FoodBelt");
  EXPECT_NE(room.HolderOf("Drum"), "FoodBelt");
  child.Drag("BeltSushi", "FoodBelt");
  EXPECT_EQ(Belt().Carried(), 5);
  EXPECT_TRUE(room.IsIn("BeltSushi", "FoodBelt/Riding"));
  float x = 79;
  for (const char* dish : {"BeltRiceBall", "BeltDumpling", "BeltShrimp", "BeltDango"})
    child.Drag(dish, {x += 1.5F, -6.8F});
  ASSERT_EQ(Belt().Carried(), 1);

  // What the child put on it is still there, once; the belt's own fill waits until it is empty.
  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    child.Wait(6);
    EXPECT_EQ(room.Count("BeltSushi"), 1) << visit;
    EXPECT_TRUE(room.IsIn("BeltSushi", "FoodBelt/Riding")) << visit;
    EXPECT_EQ(Belt().Carried(), 1) << visit;
    EXPECT_EQ(room.Count("BeltDango"), 1) << "left on the floor, it is kept there";
  }

  // Emptied again, the belt fills itself anew: a dish three seconds later, and one every two seconds after.
  child.Drag("BeltSushi", {79, -6.6F});
  std::vector<int> madeAt;  // frames
  for (int frame = 0, carried = Belt().Carried(); frame < 14 * 60; ++frame) {
    game.Step(1);
    if (Belt().Carried() > carried) madeAt.push_back(frame);
    carried = Belt().Carried();
  }
  ASSERT_EQ(madeAt.size(), 5U - static_cast<size_t>(Belt().Carried() - static_cast<int>(madeAt.size())));
  for (size_t i = 1; i < madeAt.size(); ++i) EXPECT_NEAR(madeAt[i] - madeAt[i - 1], 2 * 60, 2) << i;
  EXPECT_EQ(Belt().Carried(), 5);
  EXPECT_EQ(room.Count("BeltSushi"), 2) << "the one on the floor, and a new one";
}

TEST_F(Dining, TheRobotWalksOverEveryStopToTheOneTappedAndOnlyOneWalkAtATime) {
  ASSERT_EQ(Robot().CurrentDias(), 0);
  for (int round = 0; round < 2; ++round) {
    const int heard = room.TimesHeard("robot");
    child.Tap("ServingRobot/Stop1");
    child.Wait(0.5F);
    EXPECT_EQ(room.TimesHeard("robot"), heard) << "it stands there already";
    EXPECT_FALSE(Robot().IsWalking());

    child.Tap("ServingRobot/Stop4");
    EXPECT_EQ(Playing("ServingRobot/Figure"), "walk");
    std::vector<int> passed;
    for (int frame = 0; frame < 6 * 60 && Robot().IsWalking(); ++frame) {
      game.Step(1);
      if (passed.empty() || passed.back() != Robot().CurrentDias()) passed.push_back(Robot().CurrentDias());
    }
    EXPECT_EQ(passed, (std::vector<int>{0, 1, 2, 3})) << round;
    EXPECT_EQ(Playing("ServingRobot/Figure"), "idle");
    EXPECT_THAT(room.Position("ServingRobot/Figure"), IsNear(room.Position("ServingRobot/Stop4") + Vec2(0, 0.15F)));

    // Called back half way, it gives up the first walk and turns round where it is.
    child.Tap("ServingRobot/Stop1");
    child.Wait(1.2F);
    child.Tap("ServingRobot/Stop3");
    child.Wait(0.3F);
    child.Tap("ServingRobot/Stop1");
    child.Wait(6);
    EXPECT_FALSE(Robot().IsWalking());
    EXPECT_EQ(Robot().CurrentDias(), 0);
    EXPECT_THAT(room.Position("ServingRobot/Figure"), IsNear(room.Position("ServingRobot/Stop1") + Vec2(0, 0.15F)));
  }

  // A swipe across a stop lets it go again, and it still answers the next tap.
  child.Drag("ServingRobot/Stop2", room.Position("ServingRobot/Stop2") + Vec2(-3, 0));
  EXPECT_FALSE(room.Get<restaurant::IORobotDias>("ServingRobot/Stop2").IsSelected());
  child.Tap("ServingRobot/Stop2");
  child.Wait(3);
  ASSERT_EQ(Robot().CurrentDias(), 1);
  child.LeaveAndReturn();
  EXPECT_EQ(Robot().CurrentDias(), 0) << "it starts each visit on the first stop";
  child.Tap("ServingRobot/Stop3");
  child.Wait(4);
  ASSERT_EQ(Robot().CurrentDias(), 2);
  child.Relaunch();
  EXPECT_EQ(Robot().CurrentDias(), 0);
  EXPECT_EQ(room.Count("ServingRobot"), 1);
}

}  // namespace
}  // namespace lumo
