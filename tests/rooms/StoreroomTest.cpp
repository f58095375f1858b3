#include "objects/town_services/classroom/IOTrolley_Stairs.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

struct Storeroom : WithGuests {
  Storeroom() : WithGuests("Supermarket_Storeroom") {}

  services::IOTrolley_Stairs& stairs = room.Get<services::IOTrolley_Stairs>("RollingStairs");
};

TEST_F(Storeroom, TheStairsRollOnlyAlongTheirTrackAndCarryWhoeverStandsOnThem) {
  const Vec3 start = stairs.Position();
  child.Drag("RollingStairs", Vec2(start) + Vec2(4, 3));
  EXPECT_NEAR(stairs.Position().x, start.x + 4, 0.3F);
  EXPECT_EQ(stairs.Position().y, start.y);
  EXPECT_EQ(stairs.Position().z, start.z);

  // Past the end of the track it stops at the marker.
  child.Drag("RollingStairs", Vec2(start) + Vec2(-14, -1));
  EXPECT_NEAR(stairs.Position().x, stairs.leftLimitX, 0.01F);
  EXPECT_EQ(stairs.Position().y, start.y);

  // Whoever stands on a step rides along, and the stairs stay where they were left.
  child.Drag("RollingStairs", Vec2(start));
  child.Drag("Sunflower", "Step3");
  EXPECT_TRUE(room.IsIn("Sunflower", "RollingStairs"));
  child.Drag("RollingStairs", Vec2(start) + Vec2(6, 0));
  EXPECT_NEAR(room.Position("Sunflower").x - stairs.Position().x, room.Position("Step3").x - stairs.Position().x, 1);
  const float leftAt = stairs.Position().x;
  child.LeaveAndReturn();
  auto& back = room.Get<services::IOTrolley_Stairs>("RollingStairs");
  EXPECT_NEAR(back.Position().x, leftAt, 0.01F);
  EXPECT_EQ(room.Count("Sunflower"), 1);
  EXPECT_TRUE(room.IsIn("Sunflower", "RollingStairs"));
}

}  // namespace
}  // namespace lumo
