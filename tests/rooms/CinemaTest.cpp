/*
 * Tries the lobby's gate, spotlight, claw machine, reel and little door, mostly by comparing the
 * animation or object found after each touch.
 */
#include "rooms/Guests.h"

namespace lumo {
namespace {

struct Cinema : WithGuests {
  Cinema() : WithGuests("Cinema_Lobby") {}
};

TEST_F(Cinema, TheGateOpensOnlyWhileSomeoneIsCarriedThrough) {
  Invite("Felix", 18);
  child.PickUp("Felix");
  for (int pass = 1; pass <= 2; ++pass) {
    child.CarryTo("MiniGate");
    EXPECT_EQ(Playing("MiniGate"), "anim1");
    child.CarryTo({18, -3});
    EXPECT_EQ(Playing("MiniGate"), "anim0");
  }
  child.LetGo();
}

TEST_F(Cinema, TheSpotlightShinesOnWhoeverStandsOnTheStar) {
  Invite("Felix", 30);
  child.Drag("Felix", "Spot");
  // The spotlight has to come on again for a character who was already standing there when the
  // room was restored.
  child.LeaveAndReturn();
  child.Wait(1);
  EXPECT_EQ(Playing("Spot"), "anim1");
  EXPECT_THAT(room.Position("Felix"), IsNear(room.Position("Spot/Feet")));
  child.Drag("Felix", {44, -4.5F});
  EXPECT_EQ(Playing("Spot"), "anim0");
}

TEST_F(Cinema, TheClawBringsAPrizeEachTime) {
  std::vector<Ref<core::IObject>> prizes;
  for (const float x : {27.0F, 25.0F}) {
    child.Tap("ClawMachine");
    child.Wait(3);
    prizes.push_back(room.Get<core::IObject>("Chute"));
    child.Drag(*prizes.back(), {x, -6.5F});
    // The prize must hang on nothing once it is put down, before the machine is tapped again.
    EXPECT_FALSE(prizes.back()->parent);
  }
  EXPECT_NE(prizes[0], prizes[1]);
}

TEST_F(Cinema, ATapFreezesTheReelAndTheNextLetsItTurn) {
  // The first tap must leave the angle unchanged for half a second, the second must let it change.
  for (const bool turns : {false, true}) {
    child.Tap("Reel#1");
    const float angle = room.Find("Reel#1").Angle();
    child.Wait(0.5F);
    EXPECT_EQ(room.Find("Reel#1").Angle() != angle, turns);
  }
}

TEST_F(Cinema, TheLittleDoorLetsOutAButterfly) {
  // The second tap takes the butterfly away and the third brings one again.
  for (const bool out : {true, false, true}) {
    child.Tap("FairyDoor");
    EXPECT_EQ(room.Has("Butterfly"), out);
  }
}

}  // namespace
}  // namespace lumo
