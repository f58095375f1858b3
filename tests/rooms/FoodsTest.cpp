/*
 * Drives three rooms through simulated touches and checks what food does when it is dropped,
 * tapped, carried or combined. The fixtures differ in the room they open; child makes the gestures
 * and room looks things up by name. Waits separate a gesture from checks on results that take time
 * to play out. Three of the tests also leave and return, to see what the room keeps.
 */
#include "core/systems/SceneItems.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/food_garden/garden/IOFruits.h"
#include "objects/food_garden/kitchen/Foods.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

struct FarmTub : WithGuests {
  FarmTub() : WithGuests("Garden_Farm") {}
};

TEST_F(FarmTub, AMuddyFruitRidesThroughTheTubAndComesOutClean) {
  // Read before the crate is touched, so the comparison at the end covers the drop, the wash and
  // the return: none of them may count as a rescue.
  const int rescued = core::RescuedSoFar();
  child.Drag("MuddyCrate", {27, -6.5F});
  Ref<Node> fruit;
  // The crate may give any of these four, so the test goes on with whichever is present.
  for (const char* name : {"GardenApple", "GardenPear", "GardenPeach", "GardenOrange"}) {
    if (room.Count(name) > 0) fruit = &room.Find(name);
  }
  ASSERT_TRUE(fruit);
  // A reference, so isMuddy read after the ride shows the fruit's state at that time.
  const auto& garden = *fruit->Get<garden::IOFruits>();
  ASSERT_TRUE(garden.isMuddy);
  child.Drag(*fruit, "WashTub/Water");
  EXPECT_FALSE(IsInReach(fruit->Name())) << "out of reach while it rides";
  EXPECT_EQ(room.Count(fruit->Name() + "/WaterLayer"), 1);
  child.Wait(12);
  EXPECT_FALSE(garden.isMuddy);
  EXPECT_EQ(room.Count(fruit->Name() + "/mud Object"), 0);
  EXPECT_EQ(room.Count(fruit->Name() + "/WaterLayer"), 0);
  EXPECT_TRUE(IsInReach(fruit->Name())) << "it lands where the ride ends";
  EXPECT_EQ(room.HolderOf(fruit->Name()), "") << "it lies loose in the room";
  EXPECT_GT(fruit->Position().x, room.Position("WashTub").x);

  const std::string name = fruit->Name();
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count(name), 1);
  EXPECT_EQ(core::RescuedSoFar(), rescued);
}

struct KitchenFoods : WithGuests {
  KitchenFoods() : WithGuests("Apartment_Kitchen") {}
};

TEST_F(KitchenFoods, AnEggCracksOnTheFloorButNotOnTheTable) {
  child.Drag("EggBox", "Counter");
  ASSERT_EQ(room.Count("FreshEgg"), 1);
  // As long as the wait after the drop on the floor, by which time that egg is gone, so a late
  // crack on the counter would show here.
  child.Wait(3.5F);
  EXPECT_EQ(room.Count("FreshEgg"), 1) << "a counter does not crack it";
  EXPECT_FALSE(room.Get<kitchen::Egg>("FreshEgg").IsCracking());
  child.Drag("FreshEgg", {40, -6.8F});
  EXPECT_TRUE(room.Get<kitchen::Egg>("FreshEgg").IsCracking());
  EXPECT_EQ(Playing("FreshEgg"), "anim1");
  child.Wait(3.5F);
  EXPECT_EQ(room.Count("FreshEgg"), 0);

  // One left on the counter is still whole at the next visit, however the room settles it.
  child.Drag("EggBox", "Counter");
  ASSERT_EQ(room.Count("FreshEgg"), 1);
  child.LeaveAndReturn();
  child.Wait(3.5F);
  EXPECT_EQ(room.Count("FreshEgg"), 1) << "the room coming back does not crack it";
}

TEST_F(KitchenFoods, APacketBurstsIntoItsSnackAndTheShakerShakesWhileCarried) {
  child.Drag("PacketBox", {47.6F, -6.5F});
  // The box may give either packet, and the packet decides the snack expected: CrackerPacket leads
  // to RiceCracker, CookiePacket to FortuneCookie.
  const std::string packet = room.Count("CrackerPacket") ? "CrackerPacket" : "CookiePacket";
  const std::string snack = packet == "CrackerPacket" ? "RiceCracker" : "FortuneCookie";
  // Taken before the tap, because the packet no longer exists when the snack's place is compared
  // with it.
  const Vec2 where = room.Position(packet);
  child.Tap(packet);
  child.Wait(0.5F);
  EXPECT_EQ(room.Count(packet), 0);
  ASSERT_EQ(room.Count(snack), 1);
  EXPECT_NEAR(room.Position(snack).x, where.x, 0.5F);
  EXPECT_GE(room.TimesHeard("plastic wrapper crinkle sound"), 1);

  child.PickUp("SaltShaker");
  child.CarryTo({47, -2});
  EXPECT_EQ(Playing("SaltShaker"), "anim1");
  child.LetGo();
  EXPECT_EQ(Playing("SaltShaker"), "anim0");

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count(snack), 1) << "the child's snack is kept";
}

TEST_F(KitchenFoods, FoodsOfTheFamilyMergeByTheirOwnKind) {
  EXPECT_EQ(room.Get<core::IEntity>("Tomato").MergeId, core::ID::MergeID::TOMATO);
  EXPECT_TRUE(room.Get<core::IObject>("Tomato").As<kitchen::IOTomato>());
  child.Drag("Corn", "Cheese");
  child.Wait(1);
  EXPECT_EQ(room.Count("HomemadePopcorn"), 1);
}

struct GreenhouseFruit : WithGuests {
  GreenhouseFruit() : WithGuests("Garden_Greenhouse") {}
};

TEST_F(GreenhouseFruit, APineappleOnTheGreenAppleMakesAPunch) {
  child.Drag("PlainBanana", {42, -6.5F});
  EXPECT_EQ(room.Get<core::IObject>("PlainBanana").id, core::ID::BANANA);
  child.Drag("Pineapple", "GreenApple");
  child.Wait(1);
  EXPECT_EQ(room.Count("FruitPunch"), 1);
}

}  // namespace
}  // namespace lumo
