/*
 * Plays through the airport apron as a child would: luggage carts chained behind a tug, a cargo
 * hatch that swallows things, a transporter that brings loads, the airside strip, the stairs to
 * the plane and two trolleys. Each test drags things to places, waits for the room to react and
 * reads back positions, holders and scales. Several then leave the room or relaunch the game, to
 * see that what was saved comes back once and in the same arrangement. Distances are in room
 * units, with the tail of a chain on the tug's left.
 */
#include "characters/CharacterBehaviour.h"
#include "engine/physics/Collider.h"
#include "objects/library/containers/IOBasket.h"
#include "objects/transport/apron/Airside.h"
#include "objects/transport/apron/Luggage.h"
#include "objects/transport/apron/Transporter.h"
#include "palette/CharacterPalette.h"
#include "rooms/Guests.h"

namespace lumo::apron {
namespace {

struct Apron : WithGuests {
  Apron() : WithGuests("Airport_Apron") {}

  IOTrolleyConnect& Cart(std::string_view name) { return room.Get<IOTrolleyConnect>(name); }
  IOTransportProvider& Transporter() { return room.Get<IOTransportProvider>("Transporter"); }
  float Scale(std::string_view name) { return room.Find(name).LocalScale().x; }
  /// Hooks both carts behind the tug, one after the other.
  void MakeChain() {
    // Let go a little to the left of the tug and above it, which is near enough to hook on.
    child.Drag("LuggageCart#2", Vec2(Cart("CartTug").Position()) + Vec2(-0.4F, 0.8F));
    child.Wait(0.5F);
    ASSERT_EQ(room.HolderOf("LuggageCart#1"), "");
    // Dropped 4.4 to the left, past the first cart, so it hooks on to that one and not to the tug.
    child.Drag("LuggageCart#1", room.Position("CartTug") + Vec2(-4.4F, 0.8F));
    child.Wait(0.5F);
  }
};

TEST_F(Apron, CartsHookOnBehindTheTugFollowItAndComeBackNestedInTheirChain) {
  // Measured before anything is hooked on, as the base for the width of the whole chain.
  const float tugWidth = Cart("CartTug").TouchCollider().Bounds().Width();
  MakeChain();
  ASSERT_EQ(room.Find("LuggageCart#1").Parent()->Name(), "LuggageCart") << "the second cart hangs behind the first";
  ASSERT_EQ(room.Find("CartTug").ChildCount() > 0, true);
  IOTrolleyConnect& tug = Cart("CartTug");
  IOTrolleyConnect& first = *tug.ChildTrolley();
  ASSERT_TRUE(first.ChildTrolley());
  // Side by side, bottoms level, and the tug's touch area covers the whole chain.
  EXPECT_NEAR(first.MainCollider().Bounds().max.x, tug.MainCollider().Bounds().min.x, 0.05F);
  EXPECT_NEAR(first.Bottom(), tug.Bottom(), 0.05F);
  // The tug's own width plus two carts, less 0.1 for small overlaps.
  EXPECT_GT(tug.TouchCollider().Bounds().Width(), tugWidth + 2 * first.Width() - 0.1F);

  // A suitcase on the last cart's bed rides with the chain.
  child.Drag("PinkCase", Vec2(first.ChildTrolley()->Position()) + Vec2(0, 1.2F));
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("PinkCase", "Bed"));
  const Vec2 caseAt = room.Position("PinkCase");
  const Vec2 tugAt = room.Position("CartTug");
  child.Drag(tug, tugAt + Vec2(3, 0.5F));
  child.Wait(1);
  EXPECT_GT(room.Position("CartTug").x, tugAt.x + 2);
  // The case must have moved as far as the tug did, measured by the real movement and not by the
  // length of the drag.
  EXPECT_NEAR(room.Position("PinkCase").x - caseAt.x, room.Position("CartTug").x - tugAt.x, 0.05F);

  // The chain let go over its own last cart would hook the head behind its tail: it stays as it was.
  IOTrolleyConnect& last = *first.ChildTrolley();
  child.Drag(first, Vec2(last.Position()) + Vec2(-0.2F, 0.6F));
  child.Wait(1);
  // It has come off the tug by being dragged, but still holds its last cart, and that cart holds
  // nothing.
  EXPECT_FALSE(first.parent);
  EXPECT_EQ(first.ChildTrolley().Get(), &last);
  EXPECT_FALSE(last.ChildTrolley());

  // The second pass goes on from what the first one restored, so a loss or a copy in either way of
  // saving would show.
  for (const bool relaunch : {false, true}) {
    // Take the chain whole again, then save.
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    child.Wait(1);
    // Two carts from the chain and one that was never hooked on: none lost and none doubled.
    ASSERT_EQ(room.Count("LuggageCart"), 3) << relaunch;
    EXPECT_EQ(room.Count("PinkCase"), 1) << relaunch;
  }
}

TEST_F(Apron, AChainComesBackNestedAndACartTakenOffShrinksTheTouchAreaAhead) {
  MakeChain();
  const float chained = Cart("CartTug").TouchCollider().Bounds().Width();
  for (const bool relaunch : {false, true}) {
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    child.Wait(1);
    ASSERT_EQ(room.Count("LuggageCart"), 3) << relaunch;
    ASSERT_TRUE(Cart("CartTug").ChildTrolley()) << relaunch;
    EXPECT_TRUE(Cart("CartTug").ChildTrolley()->ChildTrolley()) << relaunch;
    // The touch area is not just a leftover of hooking on: it must be worked out again when the
    // chain is restored.
    EXPECT_NEAR(Cart("CartTug").TouchCollider().Bounds().Width(), chained, 0.05F) << relaunch;
    // The record is nested as the chain is, tug, first cart, second cart, so a cart is saved
    // through the one in front of it.
    const Json record = Cart("CartTug").Record();
    ASSERT_EQ(record["children"].Size(), 1) << relaunch;
    EXPECT_EQ(record["children"][0]["children"].Size(), 1) << "each cart inside its front cart's record";
  }
  // The last cart is lifted off: both ahead of it shrink.
  IOTrolleyConnect& first = *Cart("CartTug").ChildTrolley();
  const float firstChained = first.TouchCollider().Bounds().Width();
  // Far from the chain, so that it does not hook on again.
  child.Drag(*first.ChildTrolley(), {24, -6.8F});
  child.Wait(0.5F);
  EXPECT_FALSE(first.ChildTrolley());
  EXPECT_LT(first.TouchCollider().Bounds().Width(), firstChained - 1);
  EXPECT_LT(Cart("CartTug").TouchCollider().Bounds().Width(), chained - 1);
  // A head cart never hangs behind another.
  child.Drag("CartTug", Vec2(first.Position()) + Vec2(-3.8F, 0.8F));
  child.Wait(0.5F);
  EXPECT_EQ(room.HolderOf("CartTug"), "");
}

// As random play once left them: a chain pulled to the room's end, or hooked on behind a tug standing there, reached
// beyond it, out of reach.
TEST_F(Apron, AChainStaysWithinTheRoomPulledToItsEndOrLengthenedThere) {
  const float leftLimit = room.Position("leftLimit").x;
  // The tug's touch area covers its whole chain, so its left edge is also that of the last cart.
  const auto chainLeft = [&] { return Cart("CartTug").TouchCollider().Bounds().min.x; };
  const float y = room.Position("CartTug").y + 0.5F;
  child.Drag("CartTug", {leftLimit + 0.1F, y});
  child.Wait(1);
  EXPECT_GE(chainLeft(), leftLimit - 0.05F) << "the tug alone";

  IOTrolleyConnect& cart = Cart("LuggageCart#2");
  // The tug stands at the limit, so there is no space behind it for a cart. The chain has to end
  // up further right for the cart to fit inside the room.
  child.Drag(cart, Vec2(Cart("CartTug").Position()) + Vec2(-0.4F, 0.8F));
  child.Wait(2);
  ASSERT_EQ(Cart("CartTug").ChildTrolley().Get(), &cart);
  EXPECT_GE(chainLeft(), leftLimit - 0.05F) << "a cart hooked on behind it at the end";

  child.Drag("CartTug", {leftLimit + 0.1F, y});
  child.Wait(1);
  EXPECT_GE(chainLeft(), leftLimit - 0.05F) << "the chain pulled to the end";
  // Checks the cart's own edge as well, in case the tug's touch area did not reach as far as the
  // cart.
  EXPECT_GE(cart.Left(), leftLimit - 0.05F);
}

TEST_F(Apron, TheHatchSwallowsASuitcaseThatComesBackToItsPlaceAndAPersonWhoGoesBackToTheDrawer) {
  const Vec2 home = room.Position("TealCase");
  child.Drag("TealCase", room.Position("CargoHatch") + Vec2(0, 1.6F));
  child.Wait(1);
  // The sound shows that the hatch really took the case. Without this check a case that merely
  // went back to its place would pass too.
  EXPECT_EQ(room.TimesHeard("hatch gulp"), 1);
  child.Wait(10);
  ASSERT_EQ(room.Count("TealCase"), 1);
  EXPECT_THAT(room.Position("TealCase"), IsNear(home));
  EXPECT_TRUE(IsInReach("TealCase"));

  characters::CharacterBehaviour& arlo = Invite("Arlo", 40, "KidsTab");
  child.Drag(arlo, room.Position("CargoHatch") + Vec2(0, 1.6F));
  child.Wait(4);
  // Exactly one Arlo may exist, and it must hang somewhere below the palette, so a copy left in
  // the room fails as much as a lost one.
  const auto inDrawer = [&] {
    const std::vector<Ref<Node>> found = room.FindAll("Arlo", Search::All);
    return found.size() == 1 && found.front()->GetInParents<palette::CharacterPalette>();
  };
  EXPECT_TRUE(inDrawer());
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("TealCase"), 1);
  EXPECT_EQ(room.Count("Arlo"), 0) << "nobody comes back standing in the room";
}

TEST_F(Apron, TheTransporterBringsLuggageWaitsUntilAllIsTakenAndComesBackWithMore) {
  // Time for the transporter to drive in and park with its load.
  child.Wait(8);
  ASSERT_TRUE(Transporter().IsParked());
  ASSERT_EQ(Transporter().ItemsOnBoard(), 3);
  std::vector<std::string> loaded;
  for (const char* basket : {"Basket1", "Basket2", "Basket3"}) {
    const std::vector<Ref<core::IObject>> held =
        room.Get<library::IOBasket>(basket).HeldObjects(room.Find(basket).FindDeep("Load"));
    ASSERT_EQ(held.size(), 1U) << basket;
    loaded.push_back(held.front()->GetNode().Name());
  }
  // Sorted first, because adjacent_find sees equal names only when they stand side by side.
  std::ranges::sort(loaded);
  EXPECT_EQ(std::ranges::adjacent_find(loaded), loaded.end()) << "no template twice in one load";
  EXPECT_TRUE(IsInReach(loaded.front()));

  // Taken off and put back, a thing still counts as taken. The transporter's loads may share their names with the
  // room's own suitcases, so they are followed by reference.
  Node& first = *room.Find("Basket1").FindDeep("Load")->Child(0);
  child.Drag(first, {23.5F, -6.2F});
  EXPECT_EQ(Transporter().ItemsOnBoard(), 2);
  child.Drag(first, room.Position("Basket1") + Vec2(0, 1.5F));
  child.Wait(0.5F);
  EXPECT_TRUE(first.IsWithin(room.Find("Basket1")));
  // Still two: putting the thing back in its basket does not undo that it was taken, so the
  // transporter need not wait for it again.
  EXPECT_EQ(Transporter().ItemsOnBoard(), 2);
  for (const char* basket : {"Basket2", "Basket3"}) {
    child.Drag(*room.Find(basket).FindDeep("Load")->Child(0), {26, -7});
    child.Wait(0.2F);
  }
  EXPECT_FALSE(Transporter().IsParked()) << "all taken, it drives off";
  // Long enough for it to leave, load three new things and park again.
  child.Wait(14);
  EXPECT_TRUE(Transporter().IsParked());
  EXPECT_EQ(Transporter().ItemsOnBoard(), 3);
  child.LeaveAndReturn();
  child.Wait(8);
  EXPECT_TRUE(Transporter().IsParked());
}

// It was loaded outside the room, and that was taken for its place: swallowed by the hatch, it came back out there.
TEST_F(Apron, ASuitcaseFromTheTransporterSwallowedByTheHatchComesBackWithinTheRoom) {
  child.Wait(8);
  ASSERT_TRUE(Transporter().IsParked());
  Ref<Node> suitcase;
  for (const char* basket : {"Basket1", "Basket2", "Basket3"}) {
    // What the baskets hold varies, so each load is tested for being luggage, and the last
    // suitcase found is used.
    for (const Ref<Node>& load : room.Find(basket).FindDeep("Load")->Children()) {
      if (load->Get<IOLuggage>()) suitcase = load;
    }
  }
  ASSERT_TRUE(suitcase) << "a load holds a suitcase";
  child.Drag(*suitcase, room.Position("CargoHatch") + Vec2(0, 1.6F));
  child.Wait(1);
  ASSERT_EQ(room.TimesHeard("hatch gulp"), 1);
  child.Wait(10);
  // Followed by reference, since the room has suitcases of its own. The same node must still exist
  // and be active after it was swallowed.
  ASSERT_TRUE(suitcase && suitcase->IsActive());
  EXPECT_GT(suitcase->Position().x, room.Position("leftLimit").x);
  EXPECT_LT(suitcase->Position().x, room.Position("rightLimit").x);
  // Lying within the limits is not enough: the room must also list it among the things a finger
  // can take.
  EXPECT_TRUE(std::ranges::count(room.Touchables(), suitcase->Get<core::IObject>()) > 0);
}

TEST_F(Apron, AirsideTakesSuitcasesSendsOtherThingsBackAndShrinksPeopleWhileThere) {
  child.Drag("TealCase", {60, -6.8F});
  child.Wait(1);
  // A suitcase may stay where it was let go, so its x is still 60. Its height is taken from where
  // it came to lie.
  EXPECT_THAT(room.Position("TealCase"), IsNear(Vec2(60, room.Position("TealCase").y)));
  child.Drag("Sandwich", {56, -6.5F});
  child.Wait(2);
  // The sandwich was dropped at 56 and must have come back to somewhere between 37.5 and 42.7.
  const float x = room.Position("Sandwich").x;
  EXPECT_LE(x, 42.7F);
  EXPECT_GE(x, 37.5F);
  EXPECT_TRUE(IsInReach("Sandwich"));

  characters::CharacterBehaviour& elena = Invite("Elena", 40);
  child.Drag(elena, {50, -6});
  child.Wait(1.5F);
  // The small size belongs to the place and not to the person: at x 50 the scale goes to 0.4, and
  // back at 36 it returns to 1.
  EXPECT_NEAR(Scale("Elena"), 0.4F, 0.01F);
  child.Drag(elena, {36, -6});
  child.Wait(1.5F);
  EXPECT_NEAR(Scale("Elena"), 1, 0.01F);
}

TEST_F(Apron, SomebodyOnTheStairsWalksUpOpensThePlaneDoorAndStandsInTheDoorway) {
  characters::CharacterBehaviour& arlo = Invite("Arlo", 40, "KidsTab");
  ASSERT_EQ(room.Get<IOPlaneDoor>("PlaneDoor").currentState, 0);
  child.Drag(arlo, room.Position("Walkway") + Vec2(2, 2.5F));
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("Arlo", "Walkway")) << room.Inspect(room.Find("Arlo")).Dump().substr(0, 300);
  // On the way up a person cannot be grabbed. Once in the doorway, below, Arlo can be taken again.
  EXPECT_FALSE(IsInReach("Arlo")) << "nobody is taken off the stairs on the way";
  child.Wait(6);
  // The door goes from state 0 to 1 about seven seconds after Arlo was put on the stairs, before
  // the walk is over.
  EXPECT_EQ(room.Get<IOPlaneDoor>("PlaneDoor").currentState, 1);
  child.Wait(12);
  EXPECT_FALSE(room.IsIn("Arlo", "Walkway"));
  EXPECT_NEAR(Scale("Arlo"), 0.4F, 0.01F);
  EXPECT_TRUE(IsInReach("Arlo"));
  // Within 1.5 of the "Aboard" mark, which leaves room for where exactly the feet come to rest.
  EXPECT_LT(glm::distance(room.Position("Arlo"), room.Position("Aboard")), 1.5F);
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Arlo"), 1);
}

TEST_F(Apron, TheBigTrolleyRollsAlongTheFloorOnlyAndTheSmallOneFacesTheWayItIsPushed) {
  const Vec2 at = room.Position("BaggageTrolley");
  // Dragged up as well as sideways: the 4 upwards must be ignored, while most of the 6 to the
  // right is followed.
  child.Drag("BaggageTrolley", at + Vec2(6, 4));
  child.Wait(1);
  EXPECT_NEAR(room.Position("BaggageTrolley").y, at.y, 0.01F);
  EXPECT_GT(room.Position("BaggageTrolley").x, at.x + 3);
  child.Drag("BaggageTrolley", {-20, at.y});
  child.Wait(1);
  // The target at -20 lies beyond the end of its way, so it is stopped at 0 or later.
  EXPECT_GE(room.Get<core::IObject>("BaggageTrolley").Position().x, 0);

  child.Drag("HandTrolley", room.Position("HandTrolley") + Vec2(4, 0));
  EXPECT_TRUE(room.Get<Trolley_New>("HandTrolley").IsLeftOriented());
  // Pushed to the right it counts as left oriented and is mirrored by a negative x scale. Pushed
  // back, the flag clears again.
  EXPECT_LT(room.Find("HandTrolley").LocalScale().x, 0);
  child.Drag("HandTrolley", room.Position("HandTrolley") + Vec2(-4, 0));
  EXPECT_FALSE(room.Get<Trolley_New>("HandTrolley").IsLeftOriented());
}

}  // namespace
}  // namespace lumo::apron
