/*
 * Plays in the supermarket's storeroom as a child would, by dragging, tapping and waiting, then
 * reads the state of the room. One test covers the rolling stairs, and the others share a second
 * fixture that counts boxes and takes them down from two slots. Every test leaves the room and
 * returns at some point, so what was saved is checked as well as what is on screen. Waits stand
 * before checks on things that take time, such as a parcel bursting or the truck returning.
 */
#include "core/systems/SceneItems.h"
#include "objects/library/containers/IOBasket.h"
#include "objects/town_services/classroom/IOTrolley_Stairs.h"
#include "objects/town_services/shop/Parcels.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

struct Storeroom : WithGuests {
  Storeroom() : WithGuests("Supermarket_Storeroom") {}

  // Bound when the fixture is built, so it belongs to the first visit. After LeaveAndReturn the
  // test looks the stairs up again instead of using this reference.
  services::IOTrolley_Stairs& stairs = room.Get<services::IOTrolley_Stairs>("RollingStairs");
};

TEST_F(Storeroom, TheStairsRollOnlyAlongTheirTrackAndCarryWhoeverStandsOnThem) {
  const Vec3 start = stairs.Position();
  // The finger ends 3 higher as well as 4 to the right, so the exact checks on y and z show that
  // only the sideways part of a drag counts.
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
  // The stairs' x is taken from both sides, so this asks that the flower is still within 1 of
  // Step3 after the ride.
  EXPECT_NEAR(room.Position("Sunflower").x - stairs.Position().x, room.Position("Step3").x - stairs.Position().x, 1);
  const float leftAt = stairs.Position().x;
  child.LeaveAndReturn();
  auto& back = room.Get<services::IOTrolley_Stairs>("RollingStairs");
  EXPECT_NEAR(back.Position().x, leftAt, 0.01F);
  EXPECT_EQ(room.Count("Sunflower"), 1);
  EXPECT_TRUE(room.IsIn("Sunflower", "RollingStairs"));
}

// Parcels

struct StoreroomParcels : Storeroom {
  bool TrayShown() { return room.Find("Tray", Search::All).IsActive(); }
  int Boxes() { return room.Count("ToyBox") + room.Count("FruitBox"); }
  /// What the boxes came with, wherever it is now.
  std::vector<Ref<Node>> Goods() {
    std::vector<Ref<Node>> all = room.FindAll("BoxTeddy", Search::All);
    std::ranges::copy(room.FindAll("BoxApple", Search::All), std::back_inserter(all));
    return all;
  }

  /// Takes the box in that slot down to the floor there.
  void Unload(const char* slot, float x) {
    // The finger takes hold 0.4 above the slot's own position, so that it lands on the box
    // standing there.
    child.Drag(room.Position(slot) + Vec2(0, 0.4F), Vec2(x, -6.6F));
    child.Wait(0.5F);
  }
};

TEST_F(StoreroomParcels, WhatIsPackedIsKeptInTheParcelAndComesOutOnceWhenItBursts) {
  child.Tap("Packer");
  EXPECT_EQ(room.Count("Parcel"), 0) << "an empty tray packs nothing";

  const int honey = room.Count("Honey");
  child.Drag("Honey", "Tray");
  child.Wait(1);
  ASSERT_TRUE(room.Has("Tray/Inside/Honey"));
  child.Tap("Packer");
  EXPECT_EQ(room.Count("Parcel"), 1);
  // Count leaves out the packed honey, while the search with Search::All further down still finds
  // it. The two together tell packed from lost and from doubled.
  EXPECT_EQ(room.Count("Honey"), honey - 1);
  EXPECT_FALSE(TrayShown());

  child.LeaveAndReturn();
  ASSERT_EQ(room.Count("Parcel"), 1);
  EXPECT_EQ(room.Count("Honey"), honey - 1);
  EXPECT_EQ(static_cast<int>(room.FindAll("Honey", Search::All).size()), honey) << "packed, once";
  EXPECT_FALSE(TrayShown());
  // With a parcel still on the table, another tap on the packer must not make a second one.
  child.Tap("Packer");
  EXPECT_EQ(room.Count("Parcel"), 1);

  // Burst on the table, it leaves it: the tray is back and empty, and the honey is loose.
  child.Tap("Parcel");
  child.Wait(1);
  EXPECT_EQ(room.Count("Parcel"), 0);
  EXPECT_EQ(room.Count("Honey"), honey);
  EXPECT_TRUE(TrayShown());
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Honey"), honey);
  EXPECT_EQ(room.Count("Parcel"), 0);
}

TEST_F(StoreroomParcels, ACarriedParcelShowsTheTrayAgainAndBurstsWhereverItIs) {
  child.Drag("Soap", "Tray");
  child.Drag("Shampoo", "Tray");
  child.Wait(1);
  child.Tap("Packer");
  ASSERT_EQ(room.Count("Parcel"), 1);
  // Counted while one soap is packed, so the burst must bring exactly one more.
  const int soaps = room.Count("Soap");
  child.Drag("Parcel", {34, -6.6F});
  child.Wait(1);
  EXPECT_TRUE(TrayShown());
  EXPECT_EQ(room.HolderOf("Parcel"), "");
  child.LeaveAndReturn();
  child.Tap("Parcel");
  child.Wait(1);
  EXPECT_EQ(room.Count("Soap"), soaps + 1);
  EXPECT_NEAR(room.Position("Soap#2").x, 34, 1.5F);
}

TEST_F(StoreroomParcels, TheTruckComesBackFullThreeTimesAndThenNoMore) {
  ASSERT_EQ(Boxes(), 2);
  EXPECT_FALSE(Goods().front()->IsActive()) << "its boxes come shut";
  child.LeaveAndReturn();
  ASSERT_EQ(Boxes(), 2);
  // Each trip empties both slots, and a returning truck adds two boxes. From 2 boxes the count
  // goes to 4, 6 and 8, and stays at 8 on the fourth trip, when nothing more comes.
  for (int trip = 0; trip < 4; ++trip) {
    // The places move left by 2 each trip (26 and 27, then 24 and 25), so no box is put down where
    // an earlier one stands.
    Unload("SlotA", 26 - 2.0F * trip);
    Unload("SlotB", 27 - 2.0F * trip);
    child.Wait(15);
    EXPECT_EQ(Boxes(), trip < 3 ? 4 + 2 * trip : 8) << "trip " << trip;
  }
  child.LeaveAndReturn();
  EXPECT_EQ(Boxes(), 8);
}

TEST_F(StoreroomParcels, ABoxShowsWhatIsInItOnlyWhileItIsOpen) {
  Unload("SlotA", 27);
  // Searches anew at each call, because the box found before LeaveAndReturn is not the one to
  // check afterwards. Either kind of box may come from the slot, so it is known by its place,
  // within 1 of x 27.
  const auto box = [&] {
    for (const char* name : {"ToyBox", "FruitBox"}) {
      for (const Ref<Node>& found : room.FindAll(name)) {
        if (std::abs(found->Position().x - 27) < 1) return found->Get<services::IOFilledBox>();
      }
    }
    throw std::runtime_error("no box was unloaded at 27");
  };
  // State 1 is shut and 0 is open, and the basket's node is active only in the open state.
  EXPECT_EQ(box()->currentState, 1);
  EXPECT_FALSE(box()->basket->GetNode().IsActive());
  child.Tap(*box());
  EXPECT_EQ(box()->currentState, 0);
  EXPECT_TRUE(box()->basket->GetNode().IsActive());
  child.LeaveAndReturn();
  EXPECT_TRUE(box()->basket->GetNode().IsActive());
  child.Tap(*box());
  EXPECT_FALSE(box()->basket->GetNode().IsActive());
}

}  // namespace
TEST_F(StoreroomParcels, WhatIsTakenOutOfABoxIsKeptWhereItIsLeftAndNotMadeAgainInTheBox) {
  const int rescued = core::RescuedSoFar();
  Unload("SlotA", 27);
  Node* box = nullptr;
  for (const char* name : {"ToyBox", "FruitBox"}) {
    for (const Ref<Node>& found : room.FindAll(name)) {
      if (std::abs(found->Position().x - 27) < 1) box = found.Get();
    }
  }
  ASSERT_TRUE(box);
  child.Tap(*box->Get<services::IOFilledBox>());
  const services::IOFilledBox& opened = *box->Get<services::IOFilledBox>();
  Ref<core::IObject> thing;
  for (const Ref<core::IObject>& each : opened.basket->GetNode().GetAllInChildren<core::IObject>()) {
    // The basket is an object too and turns up among its own children, so it is passed over to
    // find something packed in it.
    if (each != opened.basket) thing = each;
  }
  ASSERT_TRUE(thing);
  const std::string name = thing->Name();
  // Counted over everything, hidden or not, before the thing is moved. A copy made again in the
  // box on a later visit would raise this number.
  const std::size_t things = room.FindAll(name, Search::All).size();
  child.Drag(Vec2(thing->Position()) + Vec2(0, 0.2F), Vec2(20, -6.6F));
  child.Wait(1);
  ASSERT_FALSE(room.Find(name).Parent()->IsWithin(*box));
  for (int visit = 0; visit < 2; ++visit) {
    // The first round leaves and returns, the second restarts the game, so both ways of loading
    // the save are tried on the same thing.
    visit == 0 ? child.LeaveAndReturn() : child.Relaunch();
    child.Wait(1);
    EXPECT_EQ(room.FindAll(name, Search::All).size(), things) << "none lost, none made again";
    EXPECT_TRUE(std::ranges::any_of(room.FindAll(name), [](const Ref<Node>& each) {
      // Loose means that its parent is no object, so a copy inside a box or on a shelf does not
      // count, even near x 20.
      return !each->Parent()->Get<core::IObject>() && std::abs(each->Position().x - 20) < 1.5F;
    })) << "it lies where it was left";
  }
  EXPECT_EQ(core::RescuedSoFar(), rescued);
}

}  // namespace lumo
