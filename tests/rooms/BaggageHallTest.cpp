/*
 * Plays the airport terminal room as a child would, dragging a suitcase onto its moving belts,
 * weighing machines and scale, and people onto a belt and into the scanner arch. `child` acts and
 * lets time pass, while `room` finds things by name and tells who holds them. Waits stand between
 * act and check because rides take game time. Many tests then leave the room or relaunch the game
 * and count the bag again, since a ride has to survive that without the bag being lost or doubled.
 * Objects are looked up afresh after such a return, while positions are kept as plain values.
 */
#include "engine/ui/Text.h"
#include "objects/transport/terminal/CheckIn.h"
#include "objects/transport/terminal/CircularBelt.h"
#include "objects/transport/terminal/ConveyorBelt.h"
#include "objects/transport/terminal/InclineBelt.h"
#include "rooms/Guests.h"

namespace lumo::terminal {
namespace {

struct BaggageHall : WithGuests {
  BaggageHall() : WithGuests("Airport_Terminal") {}

  // Looks the belt up on every call, so tests can go on using it after a relaunch without holding
  // a reference from the earlier visit.
  IOConveyorBelt& Belt() { return room.Get<IOConveyorBelt>("BaggageConveyor"); }
  float BeltLeft() { return Belt().Left(); }
};

TEST_F(BaggageHall, ABagRidesTheBeltOutOfReachAndFallsOffItsEndOntoTheFloor) {
  // The drop point is reckoned from the belt's own edges, so the test does not depend on where the
  // belt stands in the room.
  child.Drag("LimeSuitcase", {BeltLeft() + 1.5F, Belt().Top() - 0.5F});
  child.Wait(0.5F);
  ASSERT_EQ(room.HolderOf("LimeSuitcase"), "BaggageConveyor");
  // The bag is let go at an arbitrary height, but the belt sets its bottom on the belt line.
  EXPECT_NEAR(room.Get<core::IObject>("LimeSuitcase").Bottom(), Belt().BeltLine(), 0.05F);
  EXPECT_FALSE(IsInReach("LimeSuitcase"));

  const float x = room.Position("LimeSuitcase").x;
  child.Wait(1);
  // At 3 units a second, a step of 1/60 second is 0.05 units, so the tolerance allows about one
  // such step of difference.
  EXPECT_NEAR(room.Position("LimeSuitcase").x - x, 3, 0.06F) << "a second's run";

  // This makes 7.5 seconds since the drop, up to 22.5 units of travel at that speed, which has to
  // be enough to run off the end.
  child.Wait(6);
  EXPECT_EQ(room.HolderOf("LimeSuitcase"), "");
  EXPECT_GT(room.Get<core::IObject>("LimeSuitcase").Left(), Belt().Right());
  // Being past the end is not enough: the bag must also have dropped from belt height to about the
  // level of the belt's foot.
  EXPECT_LT(room.Get<core::IObject>("LimeSuitcase").Bottom(), Belt().Bottom() + 0.35F);
  EXPECT_TRUE(IsInReach("LimeSuitcase"));
  EXPECT_TRUE(Belt().Riders().empty());
}

TEST_F(BaggageHall, ABagOnItsWayRidesOnAfterLeavingAndRelaunchingAndIsThereOnce) {
  // The second pass picks the bag up from where the first one left it, so the first has to end
  // with the bag free and in reach. The flag printed with each check tells which pass failed.
  for (const bool relaunch : {false, true}) {
    child.Drag("LimeSuitcase", {BeltLeft() + 1, Belt().Top() - 0.5F});
    child.Wait(0.2F);
    ASSERT_EQ(room.HolderOf("LimeSuitcase"), "BaggageConveyor") << relaunch;
    // The ride is kept through the belt's own record, so the bag has to be among its children
    // before the child leaves.
    ASSERT_EQ(Belt().Record()["children"].Size(), 1) << relaunch;
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    child.Wait(4);
    // Had it come back lying still on the belt, it would be out of reach there for good.
    ASSERT_EQ(room.Count("LimeSuitcase"), 1) << relaunch;
    EXPECT_EQ(room.HolderOf("LimeSuitcase"), "") << relaunch;
    EXPECT_GT(room.Get<core::IObject>("LimeSuitcase").Left(), Belt().Right()) << relaunch;
    EXPECT_TRUE(IsInReach("LimeSuitcase")) << relaunch;
  }
}

TEST_F(BaggageHall, ABagThatComesBackOnTheBeltRidesAgain) {
  child.Drag("LimeSuitcase", {BeltLeft() + 1, Belt().Top() - 0.5F});
  child.Wait(0.2F);
  // The record is taken in mid-ride and put back once the belt has emptied, which tries Restore
  // alone, without reloading the room.
  const Json record = Belt().Record();
  child.Wait(5);
  ASSERT_TRUE(Belt().Riders().empty());
  Belt().Restore(record);
  ASSERT_EQ(Belt().Riders().size(), 1U);
  // From here on the bag is reached through the belt's riders, as a lookup by name need not find
  // the one that Restore brought.
  EXPECT_NEAR(Belt().Riders().front()->Bottom(), Belt().BeltLine(), 0.05F);
  const float x = Belt().Riders().front()->Position().x;
  child.Wait(0.5F);
  // Half a second's run is about 1.5 units, so asking for more than 1 leaves room for a slow
  // start.
  EXPECT_GT(Belt().Riders().front()->Position().x, x + 1);
}

TEST_F(BaggageHall, SomebodyPutOnTheBeltIsStoodInFrontOfItAndNotCarried) {
  characters::CharacterBehaviour& kid = Invite("Arlo", BeltLeft() - 2, "KidsTab");
  child.Drag(kid, {BeltLeft() + 3, Belt().Top() - 0.5F});
  child.Wait(1);
  EXPECT_NE(room.HolderOf("Arlo"), "BaggageConveyor");
  EXPECT_NEAR(kid.Bottom(), Belt().Bottom(), 0.1F);
  // The first second lets the kid settle in front of the belt. A passenger would cover 3 units in
  // the next one, far beyond the tolerance.
  const float x = kid.Position().x;
  child.Wait(1);
  EXPECT_NEAR(kid.Position().x, x, 0.01F);
  EXPECT_TRUE(Belt().Riders().empty());
}

TEST_F(BaggageHall, ABagGoesRoundTheCarouselUntilItIsTakenOffAndRidesOnAfterARelaunch) {
  const auto carousel = [&]() -> IOCircularConveyorBelt& {
    return room.Get<IOCircularConveyorBelt>("BaggageCarousel");
  };
  const int points = static_cast<int>(carousel().Points().size());
  // A rider's target is an index into these points. With more than 100 of them the index climbs in
  // small steps, so a fall in it marks a finished lap.
  ASSERT_GT(points, 100);
  ASSERT_TRUE(carousel().Riders().empty());
  child.Drag("LimeSuitcase", room.Position("BaggageCarousel") + Vec2(-3, 1.6F));
  child.Wait(0.2F);
  ASSERT_EQ(carousel().Riders().size(), 1U);
  // This reference serves for the first lap only; after the returns below, the bag is looked up by
  // name again.
  core::IObject& bag = room.Get<core::IObject>("LimeSuitcase");
  // Round it goes: its target wraps past the last point.
  int laps = 0;
  // Steps one frame at a time for at most 2400 frames, or 40 seconds, and stops at the first wrap.
  // A target going from 5 to 6 counts for nothing, while one going from 100 back to 0 is a lap.
  for (int last = carousel().TargetOf(bag), frame = 0; frame < 60 * 40 && laps == 0; ++frame) {
    child.Wait(1.0F / 60);
    const int target = carousel().TargetOf(bag);
    if (target < last) ++laps;
    last = target;
  }
  EXPECT_EQ(laps, 1);
  EXPECT_TRUE(IsInReach("LimeSuitcase")) << "riding bags can be taken";

  for (const bool relaunch : {false, true}) {
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    ASSERT_EQ(room.Count("LimeSuitcase"), 1) << relaunch;
    EXPECT_EQ(carousel().Riders().size(), 1U) << relaunch;
    const Vec2 at = room.Position("LimeSuitcase");
    child.Wait(0.5F);
    // Measured as a distance and not along x, because on a loop the bag may be heading any way.
    EXPECT_GT(glm::distance(room.Position("LimeSuitcase"), at), 0.3F) << relaunch;
  }

  child.Drag("LimeSuitcase", room.Position("BaggageCarousel") + Vec2(-8, -2));
  EXPECT_TRUE(carousel().Riders().empty());
  // Once off the carousel the bag has no target, which is told by -1, an index no point can have.
  EXPECT_EQ(carousel().TargetOf(room.Get<core::IObject>("LimeSuitcase")), -1);
}

TEST_F(BaggageHall, ABagLaidOutOnACarouselRidesAsIfPutThereAndIsThereOnceNextTime) {
  // Nothing is dragged here: the bag comes with the spawned carousel and has to be taken up as a
  // rider without the child's doing anything.
  Node& carousel = room.Spawn("tests/LadenCarousel", {60, 1});
  IOCircularConveyorBelt& belt = *carousel.Get<IOCircularConveyorBelt>();
  ASSERT_EQ(belt.Riders().size(), 1U);
  core::IObject& bag = *belt.Riders().front();
  const Vec2 at = bag.Position();
  child.Wait(0.5F);
  EXPECT_GT(glm::distance(Vec2(bag.Position()), at), 0.3F);
  child.Wait(3);
  EXPECT_TRUE(belt.Bounds().Contains(Vec2(bag.Position()))) << "it goes round the carousel, not off it";

  child.LeaveAndReturn();
  // Finds all of them and not just the first, so that a carousel restored twice would show.
  const std::vector<Ref<Node>> carousels = room.FindAll("LadenCarousel");
  ASSERT_EQ(carousels.size(), 1U);
  IOCircularConveyorBelt& back = *carousels.front()->Get<IOCircularConveyorBelt>();
  ASSERT_EQ(back.Riders().size(), 1U) << "its record's bag, not the template's as well";
  // Counting the children as well as the riders catches a second bag that lies on the carousel
  // without riding.
  EXPECT_EQ(back.GetNode().Find("Contents")->ChildCount(), 1);
  const Vec2 now = back.Riders().front()->Position();
  child.Wait(0.5F);
  EXPECT_GT(glm::distance(Vec2(back.Riders().front()->Position()), now), 0.3F);

  // Without a path it takes nothing, neither what is laid out on it nor what is let go over it.
  IOCircularConveyorBelt& pathless = *room.Spawn("tests/PathlessCarousel", {60, 1}).Get<IOCircularConveyorBelt>();
  EXPECT_TRUE(pathless.Points().empty());
  EXPECT_TRUE(pathless.Riders().empty());
  // Offers the bag directly; false means that the belt declines it.
  EXPECT_FALSE(pathless.OnHandleInteractee(room.Get<core::IObject>("LimeSuitcase")));
}

TEST_F(BaggageHall, CheckInWeighsEachBagAndTakesItAwayAndTheRoomsOwnBagComesBack) {
  const auto shown = [&] { return room.Get<Text>("CheckInBelt/Weight").text; };
  IOConveyorBeltMachine& checkIn = room.Get<IOConveyorBeltMachine>("CheckInBelt");
  const Vec2 onIt = room.Position("CheckInBelt") + Vec2(-1, 2.6F);
  // Noted before the first drag, since it is this place, and not wherever the bag was last put
  // down, that it must come back to.
  const Vec2 home = room.Position("LimeSuitcase");
  const float lime = IOConveyorBeltMachine::WeightOf(room.Get<core::IObject>("LimeSuitcase"));
  // The weight has to come out above the bag's plain width times height.
  EXPECT_GT(lime, room.Get<core::IObject>("LimeSuitcase").Width() * room.Get<core::IObject>("LimeSuitcase").Height());

  // Taken off again at once, it leaves the total and goes nowhere.
  child.Drag("LimeSuitcase", onIt);
  ASSERT_EQ(room.HolderOf("LimeSuitcase"), "CheckInBelt");
  // The display rounds to a whole number and ends in a space. Under the default rounding mode
  // std::nearbyint takes halves to the even side, so 12.5 would read "12 ".
  EXPECT_EQ(shown(), std::to_string(static_cast<int>(std::nearbyint(lime))) + " ");
  child.Drag("LimeSuitcase", onIt + Vec2(-4, -3));
  EXPECT_NEAR(checkIn.Weight(), 0, 0.01F);
  // As long as a bag left on the belt gets to go in below, so one that was still being carried off
  // would be gone by now.
  child.Wait(6);
  EXPECT_EQ(room.Count("LimeSuitcase"), 1);
  EXPECT_EQ(room.HolderOf("LimeSuitcase"), "");

  // Left on it, it goes in; as from a bin, it is back where the room keeps it a while later.
  child.Drag("LimeSuitcase", onIt);
  child.Wait(6);
  EXPECT_EQ(shown(), "0 ");
  child.Wait(8);
  ASSERT_EQ(room.Count("LimeSuitcase"), 1);
  EXPECT_THAT(room.Position("LimeSuitcase"), IsNear(home));
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("LimeSuitcase"), 1);

  // Left while it rides, it is on the belt once, as far along as it was, when the child comes back or the game starts
  // again, and rides on.
  for (const bool relaunch : {false, true}) {
    child.Drag("LimeSuitcase", onIt);
    child.Wait(1);
    const Vec2 riding = room.Position("LimeSuitcase");
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    ASSERT_EQ(room.Count("LimeSuitcase"), 1) << relaunch;
    EXPECT_EQ(room.HolderOf("LimeSuitcase"), "CheckInBelt") << relaunch;
    // The belt carries towards greater x. A bag put back at the start would have lost a second's
    // ride, which is more than the small slack allows.
    EXPECT_GE(room.Position("LimeSuitcase").x, riding.x - 0.05F) << relaunch << ": not back at the start";
    // The 6 seconds for going in and the 8 for coming back, as above, in one wait.
    child.Wait(14);
    EXPECT_EQ(room.Count("LimeSuitcase"), 1) << relaunch;
    EXPECT_EQ(room.HolderOf("LimeSuitcase"), "") << relaunch;
    EXPECT_TRUE(IsInReach("LimeSuitcase")) << relaunch << ": beside the belt, since its place was on it";
  }
}

TEST_F(BaggageHall, TheScaleShowsTheWeightOfWhatStandsOnItAfterLeavingToo) {
  const auto reading = [&] { return room.Get<Text>("Scale/Reading").text; };
  EXPECT_EQ(reading(), "0.00");
  // The cast drops the fraction: a width of 2.14 gives 42.8 and so 42, which the scale shows as
  // "42.00".
  const int width = static_cast<int>(room.Get<core::IObject>("LimeSuitcase").Width() * 20);
  // Let go with its foot on the plate.
  child.Drag("LimeSuitcase", room.Position("Scale/Plate") + Vec2(0, 0.1F));
  ASSERT_EQ(room.HolderOf("LimeSuitcase"), "Scale");
  EXPECT_EQ(reading(), std::to_string(width) + ".00");
  for (const bool relaunch : {false, true}) {
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    // Read at once, with no wait or touch, so the weight has to be back on the display as soon as
    // the room is.
    EXPECT_EQ(reading(), std::to_string(width) + ".00") << relaunch;
  }
  child.Drag("LimeSuitcase", room.Position("Scale") + Vec2(-4, 0));
  EXPECT_EQ(reading(), "0.00") << "never below what it started at";
}

TEST_F(BaggageHall, TheArchScansOnePersonAtATime) {
  characters::CharacterBehaviour& arlo = Invite("Arlo", 104, "KidsTab");
  characters::CharacterBehaviour& elena = Invite("Elena", 110, "AdultsTab");
  const Vec2 inside = room.Position("BodyScanner") + Vec2(0, 2);
  child.Drag(arlo, inside);
  child.Wait(1);
  // Has to hold before the next step, as a refusal proves something only while the arch is taken.
  ASSERT_TRUE(room.IsIn("Arlo", "BodyScanner"));
  EXPECT_EQ(Playing("BodyScanner/Inside"), "anim1");
  child.Drag(elena, inside);
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Elena", "BodyScanner"));
  child.Drag(arlo, inside + Vec2(-5, -3));
  child.Wait(0.5F);
  // The arch goes idle once the first person leaves, so the refused one must not have been left
  // counted as inside.
  EXPECT_EQ(Playing("BodyScanner/Inside"), "anim0");
}

TEST_F(BaggageHall, UpTheSlopeABagGoesThroughAnOpenDoorOrTumblesBackFromAShutOne) {
  // Looked up on each call because the test leaves the room halfway; `foot` is a copied position
  // and can be kept.
  const auto incline = [&]() -> IOInclineConveyorBelt& { return room.Get<IOInclineConveyorBelt>("InclineBelt"); };
  const Vec2 foot = room.Position("InclineBelt/Foot");
  // Shut: up it goes, and back down to the belt's foot, free again.
  child.Drag("LimeSuitcase", foot + Vec2(1, 0.5F));
  child.Wait(0.5F);
  ASSERT_EQ(incline().Riders().size(), 1U);
  // With 3.5 seconds gone, the climb, the shut door and the tumble back must all be over.
  child.Wait(3);
  EXPECT_TRUE(incline().Riders().empty());
  EXPECT_EQ(room.HolderOf("LimeSuitcase"), "");
  EXPECT_NEAR(room.Get<core::IObject>("LimeSuitcase").Bottom(), incline().Bottom(), 0.05F);

  // A bag on its way is there once after leaving, and rides again.
  child.Drag("LimeSuitcase", foot + Vec2(1, 0.5F));
  child.Wait(0.5F);
  child.LeaveAndReturn();
  ASSERT_EQ(room.Count("LimeSuitcase"), 1);
  child.Wait(3);
  EXPECT_TRUE(incline().Riders().empty());

  // Open: it goes in with a squeak, and being the room's, comes back to its place a while later.
  child.Tap("InclineBelt/LuggageDoor");
  // One tap is enough to open it, so the door was still shut after the return above.
  ASSERT_TRUE(incline().IsLuggageDoorOpen());
  child.Drag("LimeSuitcase", foot + Vec2(1, 0.5F));
  child.Wait(4);
  EXPECT_EQ(room.TimesHeard("squeak"), 1);
  child.Wait(8);
  ASSERT_EQ(room.Count("LimeSuitcase"), 1);
  EXPECT_NE(room.HolderOf("LimeSuitcase"), "InclineBelt") << "not fed to the belt again";
  EXPECT_TRUE(IsInReach("LimeSuitcase"));

  // The door's taps go round its two animations: shut, then open again, never a state it has no picture for.
  child.Tap("InclineBelt/LuggageDoor");
  EXPECT_FALSE(incline().IsLuggageDoorOpen());
  child.Tap("InclineBelt/LuggageDoor");
  EXPECT_TRUE(incline().IsLuggageDoorOpen());
}

// Needs no room, as the range is worked out by a static function. In both cases it starts at the
// landing value and runs away from zero: 12 goes on to 13, and -4 to -6.
TEST(BeltScatter, RunsEitherWayByTheSignOfWhereItLanded) {
  EXPECT_EQ(IOConveyorBelt::ScatterRange(12), Vec2(12, 13));
  EXPECT_EQ(IOConveyorBelt::ScatterRange(-4), Vec2(-4, -6));
}

}  // namespace
}  // namespace lumo::terminal
