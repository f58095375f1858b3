/*
 * Lets go of things at shelves, a chute, a rope and several walls, and checks where they come to
 * rest. Most cases leave the room and return before the final check, so the saved place is tested
 * along with the first landing. Positions are compared with fixed numbers from the rooms, which
 * have to change with the furniture.
 */
#include "core/entities/IObject.h"
#include "support/GameTest.h"

namespace lumo::library {
namespace {

struct ShelvesAndWalls : GameTest {
  static core::IObject& Thing(std::string_view name) { return play::Room::Get<core::IObject>(name); }
};

TEST_F(ShelvesAndWalls, AShopShelfLinesThingsUpWithinItsEndsAndKeepsThem) {
  game.Open("Supermarket_Aisles");
  child.Drag("HoneyPops", {22.8F, 1.2F});
  const Vec2 place = room.Position("HoneyPops");
  // Let go at 22.8, the box is drawn back to 22.25 to stay within the shelf's end, and takes the
  // height of its neighbour.
  EXPECT_THAT(place, IsNear(Vec2(22.25F, room.Position("Marmalade").y)));
  EXPECT_LT(Thing("HoneyPops").Position().z, Thing("Chocolate").Position().z);
  child.LeaveAndReturn();
  EXPECT_TRUE(room.IsIn("HoneyPops", "Row2"));
  EXPECT_THAT(room.Position("HoneyPops"), IsNear(place));
}

TEST_F(ShelvesAndWalls, ThingsRestOnTheSlopeOfTheCheckoutsChute) {
  game.Open("Supermarket_Aisles");
  child.Drag("Pretzel", {53.5F, -0.4F});
  child.Drag("Bagel", {55.5F, -0.4F});
  child.LeaveAndReturn();
  EXPECT_TRUE(room.IsIn("Pretzel", "Chute") && room.IsIn("Bagel", "Chute"));
  // Both were let go at the same height, but 2 units apart; the second lies 0.93 lower because the
  // chute slopes.
  EXPECT_NEAR(Thing("Pretzel").Bottom(), -1.63F, 0.05F);
  EXPECT_NEAR(Thing("Bagel").Bottom(), -2.56F, 0.05F);
}

TEST_F(ShelvesAndWalls, TheQueueRopePushesThingsToEitherSide) {
  game.Open("Supermarket_Aisles");
  child.Drag("Pretzel", {40.3F, -5});
  // The rope splits things by the side they are let go on: 40.3 goes left and 40.7 goes right.
  EXPECT_LT(Thing("Pretzel").Right(), 39.7F);
  child.Drag("Bagel", {40.7F, -5});
  EXPECT_GT(Thing("Bagel").Left(), 41);
}

TEST_F(ShelvesAndWalls, EachWallOfTheRestaurantHasItsOwnFoot) {
  game.Open("Restaurant_Dining");
  child.Wait(2);
  struct Case {
    const char* thing;
    Vec2 letGoAt;
    float foot;
  };
  // The plate and the cupcake are let go at the same point, so their different feet depend on the
  // thing and not on the place.
  const Case cases[] = {
      {"Pudding", {1, 2}, -6.3F},           // the slanting wall
      {"LemonPlate", {14.5F, -2}, -0.62F},  // lifted off the wainscot
      {"Cupcake", {14.5F, -2}, -4.6F},      // which lets other things fall
      {"Salad", {40.2F, 2}, -4.62F},        // the pillar
      {"Doughnut", {54.7F, -2.7F}, -3.2F},  // the stage
  };
  for (const Case& each : cases) child.Drag(each.thing, each.letGoAt);
  child.LeaveAndReturn();
  child.Wait(1);
  for (const Case& each : cases) EXPECT_NEAR(Thing(each.thing).Bottom(), each.foot, 0.06F) << each.thing;
  EXPECT_LT(Thing("Salad").Position().z, Thing("Pillar").Position().z);
  EXPECT_EQ(room.HolderOf("Doughnut"), "Stage");
}

}  // namespace
}  // namespace lumo::library
