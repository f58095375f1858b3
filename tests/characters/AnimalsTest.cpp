/*
 * Checks how a pony carries, eats and exercises, by dragging and tapping as a child would and then
 * reading the clip its animator plays. The fixture brings the pony into the parlour before each
 * test.
 */
#include "characters/Parlour.h"

namespace lumo::characters {
namespace {

struct Stable : Parlour {
  Stable() { Bring("Pony", 15); }

  std::string PonyPlaying() const { return std::string(room.Get<Animator>("Pony").CurrentState()); }
};

TEST_F(Stable, APonyCarriesOneRiderWhoComesBackOnFoot) {
  Bring("Mia", 5);
  child.Drag("Tom", "Seat");
  EXPECT_EQ(room.HolderOf("Tom"), "Pony");
  EXPECT_EQ(Posture(), "Sit");
  EXPECT_EQ(PonyPlaying(), "trot");
  child.Drag("Mia", "Seat");
  // The seat is taken by Tom, so Mia must not end up on the pony.
  EXPECT_NE(room.HolderOf("Mia"), "Pony");

  LeaveAndReturn();
  child.Wait(1);
  EXPECT_EQ(room.Count("Tom"), 1);
  EXPECT_EQ(Posture(), "Stand");
  EXPECT_LE(Tom().Bottom(), core::kWallFoot + 0.01F);
}

TEST_F(Stable, APonyEatsOnlyFood) {
  Node& mouth = *room.Find("Pony").FindDeep("Mouth");
  EXPECT_FALSE(Give("common/Cookie", mouth));
  EXPECT_EQ(PonyPlaying(), "munch");
  EXPECT_TRUE(Give("tests/Pebble", mouth));
}

TEST_F(Stable, APonyRearsUpAfterAPressButNotAfterADrag) {
  child.Tap("Pony");
  child.Wait(1.6F);
  EXPECT_EQ(PonyPlaying(), "exercise_1");
  child.Wait(2);
  // This press turns into a drag and is not lifted, so the pony should stay idle.
  child.Down(0, "Pony");
  child.Move(0, {16, -3});
  child.Wait(1.6F);
  EXPECT_EQ(PonyPlaying(), "Idle");
}

}  // namespace
}  // namespace lumo::characters
