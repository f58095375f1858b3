#include "core/systems/SceneItems.h"
#include "engine/physics/Collider.h"
#include "objects/food_garden/garden/IOHarvestField.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using garden::IOHarvestField;
using garden::IOSeed;

struct Greenhouse : WithGuests {
  Greenhouse() : WithGuests("Garden_Greenhouse") {}

  IOHarvestField& Bed() { return room.Get<IOHarvestField>("GardenBed"); }

  /// Carries a tool so that its reach lies over the target, and holds it there.
  void HoldOver(const std::string& tool, const play::At& target, float seconds) {
    child.PickUp(tool);
    child.Wait(0.3F);
    const auto& held = room.Get<core::IObject>(tool);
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
  const int rescued = core::RescuedSoFar();
  Dig();
  child.Drag("SunflowerSeed", "GardenBed");
  ASSERT_TRUE(Bed().Seed());
  HoldOver("HandSprinkler", "GardenBed", 3);
  Put({12, -6.5F});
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

}  // namespace
}  // namespace lumo
