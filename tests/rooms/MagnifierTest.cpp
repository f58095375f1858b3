// The museum's magnifying glass: held, it grows and is drawn above everything, and it trails the finger.

#include "objects/care_home/balcony_cinema/IOMagnifyingGlass.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

struct Magnifier : WithGuests {
  Magnifier() : WithGuests("Museum_Gallery") {}

  care_home::IOMagnifyingGlass& Glass() { return room.Get<care_home::IOMagnifyingGlass>("MagnifyingGlass"); }
};

TEST_F(Magnifier, GrowsAboveEverythingWhileHeldAndStaysAboveIfTakenUpAgainQuickly) {
  EXPECT_EQ(Glass().DrawOrder(), 0);
  child.PickUp("MagnifyingGlass");
  child.Wait(0.5F);
  EXPECT_EQ(Playing("MagnifyingGlass"), "SmallToBig");
  EXPECT_EQ(Glass().DrawOrder(), 100);
  EXPECT_GT(room.Find("MagnifyingGlass").LocalScale().x, 1.5F);

  // A swipe across the screen takes it at most to its own edge in one frame; it catches up after.
  const Vec2 start = room.Position("MagnifyingGlass");
  const float width = Glass().Width();
  child.Move(0, {start.x - 14, start.y + 2});
  float longestStep = 0;
  const Vec2 moved = room.Position("MagnifyingGlass");
  for (Vec2 before = moved, now = moved; now.x > start.x - 10 && longestStep < 99; before = now) {
    child.Wait(1.0F / 60);
    now = room.Position("MagnifyingGlass");
    longestStep = std::max(longestStep, std::abs(now.x - before.x));
    if (now == before) break;
  }
  EXPECT_NEAR(longestStep, width / 2, 0.05F) << "it goes as far as its own edge, and no further";
  child.Wait(1);
  EXPECT_LT(room.Position("MagnifyingGlass").x, start.x - 10);

  child.Up(0);
  child.Wait(0.2F);
  EXPECT_EQ(Playing("MagnifyingGlass"), "BigToSmall");
  EXPECT_EQ(Glass().DrawOrder(), 100) << "it comes down only after half a second";
  child.PickUp("MagnifyingGlass");
  child.Wait(0.6F);
  EXPECT_EQ(Glass().DrawOrder(), 100) << "taken up again, it stays on top";
  child.LetGo();
  child.Wait(1);
  EXPECT_EQ(Glass().DrawOrder(), 0);
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("MagnifyingGlass"), 1);
}

}  // namespace
}  // namespace lumo
