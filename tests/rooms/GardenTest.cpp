/*
 * Plays on the lawn with simulated touches and checks its flowers, sky, railway, flower bed, pond,
 * butterfly and pony, through positions, holders, animation names and sound counts. Between PickUp
 * and LetGo a thing stays in the hand, so some checks look at it while it is carried. Values such
 * as brightness or depth are read before the gesture and compared afterwards. Many tests then
 * leave and return, to see which results the room keeps.
 */
#include "engine/animation/Bezier.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/library/garden/IOWateringCan.h"
#include "objects/library/switches/IODayNightSwitch.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

struct Garden : WithGuests {
  Garden() : WithGuests("Garden_Lawn") {}

  bool InBloom(std::string_view flower) { return room.Get<library::IOThirstyPlant>(flower).IsInBloom(); }
  // Vertical scale of the flower's own child node: near 0 while closed and near 1 in full bloom.
  float FlowerScale(std::string_view flower) { return room.Find(fmt::format("{}/Flower", flower)).Scale().y; }

  const BezierPath& Track() { return room.Get<BezierPath>("Railway"); }
  // Share is a fraction of the track's length, so 0.6 on a track 20 units long asks for the point
  // 12 units along it.
  Vec2 AlongTheTrack(float share) { return Track().PointAtDistance(share * Track().Length()); }

  int SkyState() { return room.Get<library::IODayNightSwitch>("GardenSky").currentState; }

  /// How bright the sky is a little below the sun.
  float SkyBrightness() {
    const Vec2 point = room.Position("GardenSky") + Vec2(4, -1);
    // The scroll comes before the conversion, since the pixel for a point in the world depends on
    // where the camera stands.
    child.ScrollTo(point.x);
    const Vec2 pixel = Camera::Main()->WorldToScreen(point);
    const Color color =
        Service<Graphics>().CaptureScreen().GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    // A plain sum of the three channels, without alpha, so it means something only next to another
    // reading from this helper.
    return color.r + color.g + color.b;
  }
};

TEST_F(Garden, AFlowerWateredLongEnoughBloomsAndStaysInBloom) {
  const Vec2 aside(41, -6.5F);
  child.PickUp("WateringCan");
  child.CarryTo(aside);
  child.Move(0, "Hibiscus");
  // Long enough for the can to pour but too short for a bloom; the 2 seconds given to the other
  // flowers below are enough.
  child.Wait(0.3F);
  EXPECT_EQ(Playing("WateringCan"), "pour");
  child.Move(0, aside);
  child.Wait(0.5F);
  EXPECT_EQ(Playing("WateringCan"), "idle");
  EXPECT_FALSE(InBloom("Hibiscus")) << "a splash is not enough";

  for (const std::string flower : {"Tulip", "Sunflower"}) {
    child.CarryTo(flower);
    child.Wait(2);
    EXPECT_TRUE(InBloom(flower));
    EXPECT_NEAR(FlowerScale(flower), 1, 0.05F);
    child.CarryTo({41, -6.5F});
    child.Wait(0.5F);
  }
  child.LetGo();
  // One sound for each of the two flowers that bloomed. The count carries on through the return
  // below, where it must still be 2.
  EXPECT_EQ(room.TimesHeard("grow"), 2);

  child.LeaveAndReturn();
  EXPECT_TRUE(InBloom("Tulip") && InBloom("Sunflower"));
  EXPECT_NEAR(FlowerScale("Tulip"), 1, 0.05F);
  EXPECT_FALSE(InBloom("Hibiscus"));
  EXPECT_NEAR(FlowerScale("Hibiscus"), 0, 0.05F);
  EXPECT_EQ(room.TimesHeard("grow"), 2) << "what bloomed before opens again without a sound";

  child.PickUp("WateringCan");
  child.CarryTo("Tulip");
  child.Wait(1.5F);
  child.LetGo();
  EXPECT_EQ(room.TimesHeard("grow"), 2) << "a flower in bloom opens only once";
  EXPECT_EQ(Playing("WateringCan"), "idle") << "let go over a flower, the can stops pouring";
}

TEST_F(Garden, NightFallsAtATapAndTapsWaitUntilTheSkyHasTurned) {
  const float day = SkyBrightness();
  // Night, day, night: the sky is turned both ways and ends at night, which leaves the return
  // below a changed state to keep.
  for (const int state : {1, 0, 1}) {
    child.Tap("GardenSky");
    child.Wait(0.3F);
    // Comes 0.3 seconds into the turn. If this tap counted, the state would already have moved on
    // from the one the first tap set.
    child.Tap("GardenSky");
    EXPECT_EQ(SkyState(), state) << "a tap while the sky turns changes nothing";
    child.Wait(1.5F);
    EXPECT_EQ(SkyState(), state);
    if (state == 1) {
      EXPECT_LT(SkyBrightness(), day * 0.7F);
      EXPECT_NEAR(room.Find("GardenSky/Glow2").Get<SpriteRenderer>()->color.a, 1, 0.05F) << "the lamps are lit";
    } else {
      EXPECT_NEAR(SkyBrightness(), day, 0.05F);
    }
  }
  child.LeaveAndReturn();
  EXPECT_EQ(SkyState(), 1);
  child.Wait(1.5F);
  EXPECT_LT(SkyBrightness(), day * 0.7F) << "it is still night at the next visit";
}

TEST_F(Garden, AToyOnTheTrackRidesFromThePlatformToTheBuffersAndStaysThere) {
  const Vec2 end = AlongTheTrack(1);
  for (int ride = 1; ride <= 2; ++ride) {
    // Dropped past the middle, yet half a second later the toy must be left of the 0.3 point,
    // which shows that the ride does not begin where it was let go.
    child.Drag("ToyTractor", AlongTheTrack(0.6F));
    child.Wait(0.5F);
    EXPECT_LT(room.Position("ToyTractor").x, AlongTheTrack(0.3F).x) << "it first goes to the platform";
    child.Wait(5);
    EXPECT_THAT(room.Position("ToyTractor"), IsNear(end));
    child.Wait(2);
    EXPECT_THAT(room.Position("ToyTractor"), IsNear(end));
    // Checked after the toy has rested at the end for 2 seconds, so a second whistle there would
    // show: the total is 1 after the first ride and 2 after the second.
    EXPECT_EQ(room.TimesHeard("train whistle"), ride);
    child.LeaveAndReturn();
    EXPECT_THAT(room.Position("ToyTractor"), IsNear(end));
    EXPECT_EQ(room.HolderOf("ToyTractor"), "Railway");
    // Takes the toy off the track, so the second ride begins with a fresh drop and the apple later
    // finds the track empty.
    child.Drag("ToyTractor", {53, -6.5F});
  }

  child.Drag("Apple", AlongTheTrack(0.5F));
  // Longer than the 5.5 seconds in which the toy reached the end, so a ride by the apple would
  // have shown by now.
  child.Wait(6);
  EXPECT_NE(room.HolderOf("Apple"), "Railway") << "only toys made for it ride the track";
  EXPECT_NEAR(room.Position("Apple").x, AlongTheTrack(0.5F).x, 0.1F);
}

TEST_F(Garden, WhatIsLeftAmongTheFlowersGoesToTheNearestEdgeOfTheBed) {
  const Vec2 left = room.Position("LeftEdge");
  const Vec2 right = room.Position("RightEdge");
  // Each spot is paired with the edge expected to take the snail. The right one comes last, so
  // that is where it must still be after the return.
  for (const auto& [spot, edge] : {std::pair(Vec2(41.2F, -2), left), std::pair(Vec2(45, -1.2F), right)}) {
    child.Drag("Snail", spot);
    child.Wait(1);
    EXPECT_NEAR(room.Position("Snail").x, edge.x, 0.05F);
    // Compares the snail's lowest point, not its centre, with the edge: it has to stand there.
    EXPECT_NEAR(room.Get<core::IObject>("Snail").Bottom(), edge.y, 0.05F);
    EXPECT_EQ(room.HolderOf("Snail"), "");
  }
  child.LeaveAndReturn();
  EXPECT_NEAR(room.Position("Snail").x, right.x, 0.05F);
}

TEST_F(Garden, TheButterflyTurnsAsItFliesAndStaysInTheAirWhereItIsLetGo) {
  const Node& butterfly = room.Find("Butterfly");
  const float depth = butterfly.Position().z;
  child.PickUp("Butterfly");
  child.CarryTo({26, 1});
  // Read while the butterfly is still held, since the lean is gone once it has been let go and has
  // settled.
  EXPECT_GT(glm::degrees(glm::eulerAngles(butterfly.Rotation()).z), 10) << "it leans towards the left";
  child.CarryTo({31, 2.5F});  // over the pond, which does not take it
  child.LetGo();
  child.Wait(2);
  EXPECT_THAT(room.Position("Butterfly"), IsNear(Vec2(31, 2.5F)));
  EXPECT_NEAR(butterfly.Position().z, depth, 0.01F);
  // This angle is in radians, unlike the degrees above: 0.02 is a little over one degree.
  EXPECT_NEAR(glm::eulerAngles(butterfly.Rotation()).z, 0, 0.02F) << "upright again";
  child.LeaveAndReturn();
  EXPECT_THAT(room.Position("Butterfly"), IsNear(Vec2(31, 2.5F)));
}

TEST_F(Garden, TheButterflyLeftBelowTheRoomComesBackWithinReach) {
  // As random play once left it, after carrying it out of the drawer: below the lawn.
  room.Find("Butterfly").SetPosition(Vec3(34, -9.4F, 0));
  child.LeaveAndReturn();
  auto& butterfly = room.Get<core::IObject>("Butterfly");
  EXPECT_GE(butterfly.Bottom(), room.FindHub()->Extent().min.y - 0.01F);
  // Exactly one entry: the butterfly can be touched again and is not listed twice.
  EXPECT_EQ(std::ranges::count(play::Room::Touchables(), &butterfly), 1);
}

TEST_F(Garden, ThingsFloatOnThePondAndACoinSinksToItsBed) {
  const float surface = -5.2F;
  child.Drag("Kite", {27.5F, 0});
  child.Wait(2);
  EXPECT_EQ(room.HolderOf("Kite"), "Pond");
  // The kite's position should be about -5.95, so anything from -6.15 to -5.75 passes.
  EXPECT_NEAR(room.Position("Kite").y, surface - 0.75F, 0.2F);
  child.Drag("Kite", {25.4F, -6.5F});
  EXPECT_EQ(room.HolderOf("Kite"), "") << "beside the pond it lies on the grass";

  // Lifted out of the pond in one move and held still, things fall back in rather than hang in the air.
  for (const std::string thing : {"WishingCoin", "Duck"}) {
    child.PickUp(thing);
    // A single move 4 units up from where the thing lies, with no steps between, so it leaves the
    // water at once.
    child.Move(0, Vec2(room.Position(thing)) + Vec2(0, 4));
    child.Wait(0.5F);
    // Without this the checks below could pass for a thing that never left the water.
    ASSERT_GT(room.Position(thing).y, surface);
    child.LetGo();
    child.Wait(2);
    EXPECT_EQ(room.HolderOf(thing), "Pond");
    EXPECT_LT(room.Position(thing).y, surface - 0.5F) << thing;
  }
  // The loop asked for less than -5.7 from both things; the coin has to lie deeper still, since it
  // sinks.
  EXPECT_LT(room.Position("WishingCoin").y, -6.2F);
  EXPECT_GT(room.Find("WishingCoin").Position().z, room.Find("Pond").Position().z) << "under the water";

  child.LeaveAndReturn();
  EXPECT_EQ(room.HolderOf("WishingCoin"), "Pond");
  EXPECT_EQ(room.HolderOf("Duck"), "Pond");
}

TEST_F(Garden, ThePondTakesOnlyWhatIsLetGoOverIt) {
  // The pond's edges come from its collider, so the drops below are placed relative to the area it
  // really covers.
  const Rect pond = room.Find("Pond").Get<Collider>()->Bounds();
  child.ScrollTo(pond.min.x);
  child.Tap("DrawerButton");
  child.Wait(1);
  child.Tap("KidsTab");
  child.Wait(1);
  child.Drag("Pony", {pond.min.x - 1.5F, -5});
  // The drawer is put away again before the wait, and the pony has to stay on the grass without a
  // holder.
  child.Tap("DrawerButton");
  child.Wait(2);
  EXPECT_EQ(room.HolderOf("Pony"), "") << "beside the pond it stands on the grass";
  child.Drag("Pony", {pond.Center().x, -3});
  child.Wait(2);
  EXPECT_EQ(room.HolderOf("Pony"), "Pond");
}

TEST_F(Garden, ThePonyEatsFromTheCrateAndGivesARide) {
  child.ScrollTo(52);
  child.Tap("DrawerButton");
  child.Wait(1);
  child.Tap("KidsTab");
  child.Wait(1);
  child.Drag("Pony", {54, -3});
  child.Drag("Ivy", {49, -3});
  child.Tap("DrawerButton");
  child.Wait(1);
  for (const std::string food : {"Carrot", "Apple"}) {
    child.Drag(food, "Pony/Body_Anim/Head_Anim/Mouth");
    // Short enough to find the pony still munching; the longer wait that follows gives the food
    // time to go back to the crate, which it must not do.
    child.Wait(0.3F);
    EXPECT_EQ(Playing("Pony"), "munch") << food;
    child.Wait(2);
    EXPECT_FALSE(room.IsIn(food, "Crate")) << food;
  }
  child.Drag("Ivy", "Pony/Body_Anim/Seat");
  EXPECT_TRUE(room.IsIn("Ivy", "Pony"));
  EXPECT_EQ(Playing("Pony"), "trot");
}

}  // namespace
}  // namespace lumo
