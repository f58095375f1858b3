/*
 * Plays in the greenhouse room as a child would, with tools, seeds and fruit, and checks what the
 * garden bed and the orange tree make of it. The fixture opens the room and supplies the tool
 * moves; a bed has to be dug before it takes a seed, so the seed tests dig first, then plant, then
 * water. Several tests leave the room and come back to see what it keeps.
 */
#include "core/systems/SceneItems.h"
#include "engine/physics/Collider.h"
#include "objects/food_garden/garden/IOHarvestField.h"
#include "objects/food_garden/garden/Trees.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using garden::IOHarvestField;
using garden::IOSeed;

struct Greenhouse : WithGuests {
  Greenhouse() : WithGuests("Garden_Greenhouse") {}

  // Looks the bed up on each call, so it also serves after the room has been left and opened
  // again.
  IOHarvestField& Bed() { return room.Get<IOHarvestField>("GardenBed"); }

  /// Carries a tool so that its reach lies over the target, and holds it there.
  void HoldOver(const std::string& tool, const play::At& target, float seconds) {
    child.PickUp(tool);
    child.Wait(0.3F);
    const auto& held = room.Get<core::IObject>(tool);
    // The aim is shifted by the offset between the tool's position and the centre of its reach.
    // With the reach centred 1 below the tool and the target at (9, -3), the tool is carried to
    // (9, -2).
    child.CarryTo(target.Middle() + (Vec2(held.Position()) - held.InteracteeCollider().Bounds().Center()));
    child.Wait(seconds);
  }
  void Put(Vec2 where) {
    child.CarryTo(where);
    child.LetGo();
    child.Wait(0.5F);
  }
  void Dig() {
    HoldOver("Shovel", "GardenBed", 0.7F);
    // HoldOver leaves the tool in the finger, so a Put has to follow before the child takes
    // anything else.
    Put({9, -6.5F});
  }
};

TEST_F(Greenhouse, ASeedInADugBedSproutsUnderTheSprinklerAndBloomsUntilItsBlossomsAreTaken) {
  child.Drag("TulipSeed", "GardenBed");
  EXPECT_FALSE(Bed().Seed()) << "a covered bed takes no seed";

  Dig();
  ASSERT_TRUE(Bed().IsDug());
  EXPECT_GE(room.TimesHeard("dig"), 1);

  child.Drag("TulipSeed", "GardenBed");
  ASSERT_TRUE(Bed().Seed());
  // Refers to the planted seed itself, so it is read only before the last blossom is taken and the
  // bed gives the seed up.
  const IOSeed& seed = *Bed().Seed();
  HoldOver("HandSprinkler", "GardenBed", 12);
  Put({12, -6.5F});
  EXPECT_EQ(seed.CurrentState(), 2);
  EXPECT_FALSE(Bed().IsDug()) << "the ground closes over the sprouted seed";
  EXPECT_GT(seed.LocalPosition().z, 0) << "behind the bed";
  ASSERT_TRUE(seed.HasBloomed());
  EXPECT_EQ(room.Count("TulipBlossom"), 3);

  child.Drag("TulipBlossom", {20, -6.5F});
  child.Drag("TulipBlossom", {21, -6.5F});
  EXPECT_TRUE(Bed().Seed()) << "the seed stays while a blossom is on it";
  child.Drag("TulipBlossom", {22, -6.5F});
  EXPECT_FALSE(Bed().Seed());
  child.Wait(1.5F);
  EXPECT_EQ(room.Count("TulipSeed"), 1) << "the other seed is still by the door";
  child.Drag("TulipSeed", "GardenBed");
  EXPECT_FALSE(Bed().Seed()) << "the bed must be dug again";

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("TulipBlossom"), 3) << "what was picked stays where it was left";
}

TEST_F(Greenhouse, ASeedLeftInItsBedIsBackBesideItAndNothingIsLost) {
  // Taken as a baseline, so that only what this test adds counts.
  const int rescued = core::RescuedSoFar();
  Dig();
  child.Drag("SunflowerSeed", "GardenBed");
  ASSERT_TRUE(Bed().Seed());
  HoldOver("HandSprinkler", "GardenBed", 3);
  Put({12, -6.5F});
  // The relaunch starts from the room that the first return left, so a seed doubled or lost by
  // either way of coming back shows in the count.
  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    EXPECT_EQ(room.Count("SunflowerSeed"), 1) << visit;
    EXPECT_FALSE(Bed().Seed()) << "the beds are as the room has them" << visit;
    EXPECT_FALSE(Bed().IsDug()) << visit;
  }
  EXPECT_EQ(core::RescuedSoFar(), rescued) << "all kept by the holders' own records";
}

TEST_F(Greenhouse, ASeedOfManyKindsBloomsWithOneForEachPoint) {
  Dig();
  child.Drag("MixedSeed", "GardenBed");
  HoldOver("HandSprinkler", "GardenBed", 12);
  Put({12, -6.5F});
  EXPECT_EQ(room.Count("HibiscusBlossom"), 1);
  EXPECT_EQ(room.Count("BerryBlossom"), 1);
  EXPECT_EQ(room.Count("TulipBlossom"), 1);
}

TEST_F(Greenhouse, TheOrangeTreeGrowsItsFruitAgainAWhileAfterItIsBare) {
  auto& crown = room.Get<garden::IOTreeTop>("OrangeTree/Crown");
  // Searches afresh on each call and leaves out oranges lying elsewhere in the room, so front() is
  // one that still hangs.
  const auto oranges = [&] {
    std::vector<Ref<Node>> hanging;
    for (const Ref<Node>& orange : room.FindAll("GardenOrange")) {
      if (orange->IsWithin(crown.GetNode())) hanging.push_back(orange);
    }
    return hanging;
  };
  child.Wait(4);
  ASSERT_EQ(crown.Hanging(), 3);
  EXPECT_EQ(oranges().size(), 3U);

  // Picked one by one, the last one taken makes it grow three new ones three seconds later.
  child.Drag(*oranges().front(), Vec2(35, -6.5F));
  child.Drag(*oranges().front(), Vec2(36, -6.5F));
  EXPECT_EQ(crown.Hanging(), 1);
  child.PickUp(*oranges().front());
  // The three seconds run from the taking, not from the letting go: after 2.5 the crown is still
  // bare, and the further second below passes the mark.
  child.Wait(2.5F);
  EXPECT_EQ(crown.Hanging(), 0);
  child.CarryTo({37, -6.5F});
  child.LetGo();
  child.Wait(1);
  EXPECT_EQ(crown.Hanging(), 3);

  // Fruit that goes without being taken, merged away or eaten, is missed all the same; it regrows once.
  for (const Ref<Node>& orange : oranges()) orange->Destroy();
  child.Wait(4);
  EXPECT_EQ(crown.Hanging(), 3);
  EXPECT_EQ(oranges().size(), 3U);

  // The picked ones are the child's and stay; the tree starts bare at the next visit.
  child.LeaveAndReturn();
  child.Wait(4);
  // The crown is fetched again, as the earlier reference belongs to the room before the visit.
  auto& regrown = room.Get<garden::IOTreeTop>("OrangeTree/Crown");
  EXPECT_EQ(regrown.Hanging(), 3);
  EXPECT_EQ(room.Count("GardenOrange") - regrown.Hanging(), 4) << "the three picked, and the one that lay on the floor";
}

}  // namespace
}  // namespace lumo
