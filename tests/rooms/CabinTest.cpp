/*
 * Plays through an aeroplane cabin with towels, ceiling stars, a screen, bags and overhead bins,
 * changing each by touch and checking what it keeps. The tests act through child, wait for the
 * movement to end and read the result from room; the fade test alone calls the stars directly.
 * Several then leave and return, so that the states and counts show whether something was lost,
 * doubled or reset.
 */
#include "characters/CharacterBehaviour.h"
#include "engine/physics/Collider.h"
#include "objects/library/switches/IODayNightSwitch.h"
#include "objects/transport/apron/Transporter.h"
#include "objects/transport/cabin/CabinProps.h"
#include "rooms/Guests.h"

namespace lumo::cabin {
namespace {

struct PlaneCabin : WithGuests {
  PlaneCabin() : WithGuests("Airport_Cabin") {}

  // The stars and the light switch sit on the same node, so a tap on CabinLights can be checked
  // both in the switch's state and in the stars' alpha.
  Stars& Sky() { return room.Get<Stars>("CabinLights"); }
  int LightsState() { return room.Get<library::IODayNightSwitch>("CabinLights").currentState; }
  Vec2 InBin(int which) { return room.Position(fmt::format("OverheadBin#{}", which)) + Vec2(0, 0.9F); }
};

TEST_F(PlaneCabin, ATowelUnfoldsInTheHandAndFoldsWhereItIsPutAndNobodyTakesIt) {
  IOTowel& towel = room.Get<IOTowel>("Towel");
  ASSERT_FALSE(towel.IsOpen());
  // Measured while the towel is still folded, as the yardstick for both checks below: more than 1
  // taller in the hand, and back to this height when put down.
  const float folded = towel.TouchCollider().Bounds().Height();
  child.PickUp("Towel");
  child.CarryTo(Vec2{14, -2});
  EXPECT_TRUE(towel.IsOpen());
  EXPECT_GT(towel.TouchCollider().Bounds().Height(), folded + 1) << "its touch area follows the picture";
  child.LetGo();
  child.Wait(1);
  EXPECT_FALSE(towel.IsOpen());
  EXPECT_NEAR(towel.TouchCollider().Bounds().Height(), folded, 0.01F);

  characters::CharacterBehaviour& elena = Invite("Elena", 12);
  child.Drag("Towel", Vec2(elena.Position()) + Vec2(0, 2.5F));
  child.Wait(1);
  // The body refuses it: a hand may hold it, folded, as it holds any plain thing.
  EXPECT_NE(room.Find("Towel").Parent().Get(), &elena.GetNode());
  EXPECT_FALSE(towel.IsOpen());

  child.Drag("PinkTowel#1", room.Position("TrayTable#2") + Vec2(0.6F, 0.4F));
  child.Wait(1);
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("PinkTowel"), 2);
  EXPECT_EQ(room.Count("Towel"), 2);
  EXPECT_FALSE(room.Get<IOTowel>("Towel").IsOpen());
}

TEST_F(PlaneCabin, TheLightsBringTheStarsOutAndNightIsThereNextTime) {
  ASSERT_EQ(LightsState(), 0);
  EXPECT_EQ(Sky().Made().size(), 24U);
  EXPECT_EQ(Sky().Alpha(), 0);
  child.Tap("CabinLights");
  child.Wait(0.3F);
  child.Tap("CabinLights");  // while it turns, a tap changes nothing
  child.Wait(3);
  EXPECT_EQ(LightsState(), 1);
  EXPECT_EQ(Sky().Alpha(), 1);
  EXPECT_EQ(room.TimesHeard("owl"), 1);
  // The stars are out on the ceiling, within their rectangle.
  int out = 0;
  for (const Ref<Node>& star : Sky().Made()) {
    // Stars that are switched off at this moment are passed over, so the loop checks the places of
    // those that show and counts them. More than 5 of the 24 must be out, or the place checks
    // would prove little.
    if (!star->IsActiveSelf()) continue;
    ++out;
    EXPECT_GE(star->Position().x, 13);
    EXPECT_LE(star->Position().y, 7.3F);
  }
  EXPECT_GT(out, 5);

  // The relaunch comes after a plain return, so night has to last through both, one after the
  // other.
  for (const bool relaunch : {false, true}) {
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    child.Wait(3);
    EXPECT_EQ(LightsState(), 1) << relaunch;
    EXPECT_EQ(Sky().Alpha(), 1) << relaunch;
  }
  child.Tap("CabinLights");
  child.Wait(3);
  EXPECT_EQ(LightsState(), 0);
  EXPECT_EQ(Sky().Alpha(), 0);
}

TEST_F(PlaneCabin, AFadeOutStopsAFadeInOnItsWay) {
  // Called directly and not through the switch, which ignores taps while it turns; the fade can
  // thus be cut off halfway.
  Sky().FadeInStars();
  child.Wait(1);
  const float halfway = Sky().Alpha();
  ASSERT_GT(halfway, 0.3F);
  ASSERT_LT(halfway, 0.7F);
  Sky().FadeOutStars();
  child.Wait(0.2F);
  EXPECT_LT(Sky().Alpha(), halfway) << "it dims from where it was, without a flash";
  // Long enough for the first fade to have finished, had it gone on: it was about halfway after 1
  // s, and by now 3.7 s have passed since it began. If it still ran, it would have raised the
  // alpha again.
  child.Wait(2.5F);
  EXPECT_EQ(Sky().Alpha(), 0) << "the fade in no longer sets it";
}

TEST_F(PlaneCabin, TheScreenChangesProgrammeAtEachTapAndKeepsIt) {
  const auto showing = [&](const char* programme) { return room.Find("CabinScreen").Find(programme)->IsActiveSelf(); };
  ASSERT_TRUE(showing("Map"));
  child.Tap("CabinScreen");
  EXPECT_TRUE(showing("Fish"));
  EXPECT_FALSE(showing("Map"));
  child.LeaveAndReturn();
  EXPECT_TRUE(showing("Fish"));
  child.Tap("CabinScreen");
  child.Tap("CabinScreen");
  // One tap before the return and two after it make three, which brings the programmes round to
  // the first.
  EXPECT_TRUE(showing("Map"));
}

TEST_F(PlaneCabin, ABagOpensAtATapAndGoesIntoABinShutWhereTapsLeaveItShut) {
  apron::AP2_IOBag& bag = room.Get<apron::AP2_IOBag>("BlueCabinBag#1");
  ASSERT_EQ(bag.currentState, 1);
  child.Tap(bag);
  EXPECT_EQ(bag.currentState, 0);
  EXPECT_TRUE(bag.GetNode().Find("Teddy")->IsActiveSelf());
  child.Drag(bag, InBin(2) + Vec2(1.4F, 0));
  child.Wait(1);
  // Two bags share this name, and the number may pass to the other one when a bag is moved, so
  // either is accepted. The reference bag stays with the one that was dragged.
  ASSERT_TRUE(room.IsIn("BlueCabinBag#1", "OverheadBin#2") || room.IsIn("BlueCabinBag#2", "OverheadBin#2"));
  EXPECT_EQ(bag.currentState, 1) << "it closes as it goes in";
  // The same tap opened the bag outside; in the bin the state must stay 1, which is shut.
  child.Tap(bag);
  EXPECT_EQ(bag.currentState, 1);

  // A pillow goes in too; both are there once after leaving and returning.
  child.Drag("Pillow", InBin(3) + Vec2(-1, 0));
  child.Wait(1);
  ASSERT_EQ(
      room.Get<apron::IEAirplaneShelf>("OverheadBin#3").HeldObjects(room.Find("OverheadBin#3").Find("Inside")).size(),
      3U);
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("BlueCabinBag"), 2);
  EXPECT_EQ(room.Count("Pillow"), 2);
  EXPECT_EQ(
      room.Get<apron::IEAirplaneShelf>("OverheadBin#3").HeldObjects(room.Find("OverheadBin#3").Find("Inside")).size(),
      3U)
      << "its own bag and pillow, and the pillow put in";
  EXPECT_EQ(room.Get<apron::AP2_IOBag>("CabinBag").currentState, 1);
}

TEST_F(PlaneCabin, ThePresentInTheShutBinIsOutOfReachUntilItsLidIsOpened) {
  EXPECT_FALSE(IsInReach("Present"));
  child.Tap("ShutBin/Lid");
  child.Wait(0.5F);
  EXPECT_TRUE(IsInReach("Present"));
}

}  // namespace
}  // namespace lumo::cabin
