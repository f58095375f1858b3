/*
 * Plays in the Beach room with taps, drags, tilts and waits, then checks what can be seen, reached
 * or counted. The fixture names the room to WithGuests, and the tests read its state back through
 * room. What has to last is checked again after LeaveAndReturn, and for the treasures after
 * Relaunch as well. What opens and shuts goes through two rounds, so that the second starts from
 * whatever the first left behind.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/system/Environment.h"
#include "objects/library/tilt/GyroManager.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

struct Underwater : WithGuests {
  Underwater() : WithGuests("Beach") {}

  // Callers subtract a value read earlier, so only the movement counts and not where the thing
  // stands in the room.
  float DriftOf(std::string_view name) { return room.Get<library::GyroManager>(name).GetNode().Position().x; }
};

TEST_F(Underwater, WhatMovesTrailsBubblesHereAndNowhereElse) {
  // The bubbles belong to the hub's own node, so this reference is used only while the Beach is
  // open; the kitchen is asked through room.Hub() afresh.
  const ParticleSystem& bubbles = *room.Hub().GetNode().Get<ParticleSystem>();
  ASSERT_TRUE(room.Hub().IsUnderwaterScene);
  EXPECT_EQ(bubbles.ParticleCount(), 0) << "nothing has moved yet";
  child.PickUp("Starfish");
  child.CarryTo({8, 2});
  EXPECT_GT(bubbles.ParticleCount(), 3);
  child.LetGo();
  // The wait gives the bubbles already in the water time to go; a count taken right after letting
  // go would still find them.
  child.Wait(3);
  EXPECT_EQ(bubbles.ParticleCount(), 0) << "a still sea has no bubbles";

  game.Open("Apartment_Kitchen");
  EXPECT_FALSE(room.Hub().IsUnderwaterScene);
}

TEST_F(Underwater, AFishLetGoAtTheTopOfTheSeaStaysInSight) {
  const float top = room.Hub().Extent().max.y;
  child.Down(0, "Turtle");
  child.Wait(0.5F);
  // The finger itself stays 0.2 below the top of the room. The turtle is held above the finger, so
  // its own top goes past the edge, and without that the check after letting go would prove
  // nothing.
  child.Move(0, Vec2(21, top - 0.2F));
  child.Wait(0.5F);
  ASSERT_GT(room.Get<core::IObject>("Turtle").Top(), top) << "lifted clear of the finger, above the room";
  child.Up(0);
  child.Wait(0.5F);
  EXPECT_LE(room.Get<core::IObject>("Turtle").Top(), top + 0.01F);
  child.LeaveAndReturn();
  EXPECT_TRUE(IsInReach("Turtle"));
}

TEST_F(Underwater, AShellOpensAndItsJewelStaysWhereverItIsPut) {
  EXPECT_FALSE(IsInReach("SeaRing"));
  child.Tap("ReefShell/Lid");
  child.Wait(0.5F);
  ASSERT_TRUE(IsInReach("SeaRing"));
  child.Drag("SeaRing", "LunchRock");
  child.LeaveAndReturn();
  EXPECT_EQ(room.HolderOf("SeaRing"), "LunchRock");
  EXPECT_EQ(Playing("ReefShell/Lid"), "anim1") << "the shell is still open";

  child.Drag("SeaRing", "ReefShell");
  // The shell was left open and stayed so over the visit, so this tap shuts it. The ring then
  // still has the shell as its holder, but is out of reach.
  child.Tap("ReefShell/Lid");
  child.Wait(0.5F);
  child.LeaveAndReturn();
  EXPECT_EQ(room.HolderOf("SeaRing"), "ReefShell");
  EXPECT_FALSE(IsInReach("SeaRing"));
}

TEST_F(Underwater, ThePearlOfTheGiantClamIsThereOnlyWhileItIsOpen) {
  // The check that opens round two is what shows that the second tap of round one hid the pearl
  // again.
  for (int round = 1; round <= 2; ++round) {
    EXPECT_FALSE(IsInReach("BigPearl"));
    child.Tap("ReefClam/Lid");
    child.Wait(0.5F);
    EXPECT_TRUE(IsInReach("BigPearl"));
    child.Tap("ReefClam/Lid");
    child.Wait(0.5F);
  }
}

TEST_F(Underwater, TiltingTheDeviceMovesFishAndSubmarineOnlyWithinTheirBounds) {
  struct Case {
    const char* name;
    float reach;  // the farthest it goes either way
  };
  for (const Case drifter : {Case{"School", 3}, Case{"School#2", 3}, Case{"Submarine", 4}}) {
    const float home = DriftOf(drifter.name);
    // One step after a full tilt, a thing has gone a tenth of its reach: 0.3 for a school, 0.4 for
    // the submarine. It glides to its place and does not jump there.
    Env().tilt = {1, 0, 0};
    game.Step();
    EXPECT_NEAR(DriftOf(drifter.name) - home, drifter.reach / 10, 0.01F) << "a tenth of the way in a frame";
    // The drift is five times the tilt, cut off at the reach: 0.25 gives 1.25, while 1 would give
    // 5 and so stops at 3 or 4. The closing tilt of 0 brings the drifter home, so the next one's
    // home is read at rest.
    for (const auto [tilt, moved] :
         {std::pair{0.25F, 1.25F}, {1.0F, drifter.reach}, {-0.5F, -2.5F}, {-1.0F, -drifter.reach}, {0.0F, 0.0F}}) {
      Env().tilt = {tilt, -1, 0};
      child.Wait(1.5F);
      EXPECT_NEAR(DriftOf(drifter.name) - home, moved, 0.05F) << drifter.name << " at a tilt of " << tilt;
    }
  }
}

TEST_F(Underwater, ADriftingSchoolStillAnswersATap) {
  Env().tilt = {1, 0, 0};
  // By now the school has drifted to the end of its reach, so the tap has to find it away from its
  // home.
  child.Wait(1.5F);
  child.Tap("School/Drift");
  EXPECT_EQ(Playing("School/Drift"), "anim1");
  Env().tilt = {0, -1, 0};
}

TEST_F(Underwater, TheWheelRaisesTheTreasureOutOfTheHold) {
  for (int round = 1; round <= 2; ++round) {
    EXPECT_FALSE(IsInReach("GoldCrown"));
    // The deck lies at -0.42. Lowered, even the top of the crown is under it; raised, even its
    // bottom is above it, so no half-risen crown passes.
    EXPECT_LT(room.Get<core::IObject>("GoldCrown").Top(), -0.42F) << "below the deck";
    child.Tap("Helm");
    child.Wait(2);
    EXPECT_TRUE(IsInReach("GoldCrown"));
    EXPECT_GT(room.Get<core::IObject>("GoldCrown").Bottom(), -0.42F);
    child.Tap("Helm");
    // Going down is given longer than coming up, since the next round begins by expecting the
    // crown below the deck.
    child.Wait(3.5F);
  }
}

// What the child takes out of the hold is the child's: it is where it was left, and no longer in the hold.
TEST_F(Underwater, ATreasureTakenOutOfTheHoldIsKeptWhereItWasLeft) {
  child.Tap("Helm");
  child.Wait(2);
  child.Drag("GoldCrown", {24, -6});
  child.Drag("MoneyBag", {26, -6});
  // The places are read after the drop and not taken from the drag targets, so what must last is
  // where the things really came to rest.
  const Vec2 crown = room.Position("GoldCrown");
  const Vec2 bag = room.Position("MoneyBag");
  for (int visit = 1; visit <= 2; ++visit) {
    visit == 1 ? child.LeaveAndReturn() : child.Relaunch();
    child.Wait(3);
    // A count of one shows that the hold was not filled again with a second crown while the first
    // lay outside.
    EXPECT_EQ(room.Count("GoldCrown"), 1);
    EXPECT_THAT(room.Position("GoldCrown"), IsNear(crown));
    EXPECT_EQ(room.Count("MoneyBag"), 1);
    EXPECT_THAT(room.Position("MoneyBag"), IsNear(bag));
    EXPECT_TRUE(room.IsIn("BigGem", "Wreck")) << "what was not taken is still in the hold";
    EXPECT_FALSE(IsInReach("BigGem"));
  }
  // The hold is down again after a visit, as the gem out of reach has just shown, so this tap
  // raises it.
  child.Tap("Helm");
  child.Wait(2);
  EXPECT_TRUE(IsInReach("BigGem"));
}

TEST_F(Underwater, ACrownHeldInAHandIsStillHeldNextTime) {
  Invite("Kai", 24);
  child.Tap("Helm");
  child.Wait(2);
  child.Drag("GoldCrown", *room.Find("Kai").FindDeep("RightHand"));
  ASSERT_TRUE(room.IsIn("GoldCrown", "Kai"));
  for (int visit = 1; visit <= 2; ++visit) {
    visit == 1 ? child.LeaveAndReturn() : child.Relaunch();
    EXPECT_TRUE(room.IsIn("GoldCrown", "Kai"));
    EXPECT_EQ(room.Count("GoldCrown"), 1);
  }
}

TEST_F(Underwater, TheOctopusComesOutOfItsPotAndGoesBackIn) {
  for (int round = 1; round <= 2; ++round) {
    // The octopus in its pot is not in the room at all, unlike the pearl or the crown, which are
    // merely out of reach.
    EXPECT_FALSE(room.Has("Octopus"));
    child.Tap("OctopusPot");
    child.Wait(0.5F);
    EXPECT_TRUE(room.Has("Octopus"));
    child.Tap("OctopusPot");
    child.Wait(0.5F);
  }
}

TEST_F(Underwater, TheHelmetBlowsBubblesToPop) {
  child.Tap("DivingHelmet");
  child.Wait(1.2F);
  const int blown = room.Count("SoapBubble");
  EXPECT_GE(blown, 2);
  // The helmet is tapped again before a bubble is popped, because bubbles still coming would make
  // up for the lost one in the count.
  child.Tap("DivingHelmet");
  child.Tap("SoapBubble");
  child.Wait(0.5F);
  EXPECT_LT(room.Count("SoapBubble"), blown);
  EXPECT_GE(room.TimesHeard("pop"), 1);
}

TEST_F(Underwater, ADiverSitsOnTheRockInMaskAndFlippersAndIsStillThereNextTime) {
  Invite("Kai", 6);
  child.Drag("SnorkelMask", *room.Find("Kai").FindDeep("Head"));
  child.Drag("Flippers", "Kai");
  child.Drag("Kai", "SeatRock");
  // The first round checks the diver before any leaving, the second after coming back.
  for (int visit = 1; visit <= 2; ++visit) {
    EXPECT_TRUE(room.IsIn("Kai", "SeatRock"));
    // The record tells which slot each thing went to, so a mask that merely lies on the diver
    // would not pass.
    const Json worn = room.Get<characters::CharacterBehaviour>("Kai").Record()["wearables"];
    EXPECT_EQ(worn["eyeWear"]["guid"].AsString(), "beach/SnorkelMask");
    EXPECT_EQ(worn["footWear"]["guid"].AsString(), "characters/Flippers");
    child.LeaveAndReturn();
  }
}

}  // namespace
}  // namespace lumo
