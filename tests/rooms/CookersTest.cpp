/*
 * Cooks food in two rooms: in the farm's brick oven, and on the apartment kitchen's grill, hob and
 * oven. The tests drag food onto a cooker, let game time pass, and read the result from sprites,
 * colours, sounds, flames or the name of what lies there. Order and waiting times matter, since a
 * food taken out early must stay raw and a door must be opened before the next food goes in. The
 * brick oven and grill tests also leave the room and return, to see that food comes back where it
 * was.
 */
#include "core/systems/SceneItems.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/food_garden/garden/IOFruits.h"
#include "objects/food_garden/kitchen/Cookers.h"
#include "objects/library/doors/IOAnimatedDoor.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using kitchen::IOBrickOven;

struct FarmOven : WithGuests {
  FarmOven() : WithGuests("Garden_Farm") {}

  // Looked up at each call, so that after LeaveAndReturn it gives the oven of the room as it now
  // stands.
  IOBrickOven& Oven() { return room.Get<IOBrickOven>("BrickOven"); }
};

TEST_F(FarmOven, FruitBakesInTheBrickOvenAndALogBurnsAway) {
  child.Drag("MuddyCrate", {27, -6.5F});
  child.Drag("MuddyCrate", {27.6F, -6.5F});
  std::vector<Ref<Node>> fruit;
  // The two drags of the crate have to leave two fruits in the room. Their kinds don't matter, so
  // all four names are searched and the nodes themselves are kept.
  for (const char* name : {"GardenApple", "GardenPear", "GardenPeach", "GardenOrange"}) {
    for (const Ref<Node>& one : room.FindAll(name)) fruit.push_back(one);
  }
  ASSERT_EQ(fruit.size(), 2U);
  const Sprite raw = fruit[1]->Get<SpriteRenderer>()->sprite;
  child.Drag(*fruit[0], "BrickOven");
  child.Drag(*fruit[1], "BrickOven");
  EXPECT_EQ(Oven().Baking(), 2);
  EXPECT_GE(room.TimesHeard("sizzle"), 1);

  // Taken out early, it stays raw; the other bakes on.
  child.Drag(*fruit[1], {27, -6.5F});
  EXPECT_EQ(Oven().Baking(), 1);
  child.Wait(5);
  const auto& first = *fruit[0]->Get<garden::IOFruits>();
  // The baked picture is read from the fruit itself, as it may be any of the four kinds.
  EXPECT_EQ(fruit[0]->Get<SpriteRenderer>()->sprite, first.cookedFoodSprite) << "baked after five seconds";
  EXPECT_EQ(fruit[1]->Get<SpriteRenderer>()->sprite, raw);

  const int logs = room.Count("Log");
  child.Drag("Log", "BrickOven");
  EXPECT_EQ(room.Count("Log"), logs - 1) << "a log burns away";
  child.Drag("Log", {20, -6});
  // The count stays where the burnt log left it: with three logs at first, it goes to two and
  // remains two.
  EXPECT_EQ(room.Count("Log"), logs - 1) << "anywhere else it falls to the floor";

  // The path is made from the name before leaving, and looks for the fruit inside the oven of the
  // room returned to.
  const std::string baked = "BrickOven/" + fruit[0]->Name();
  child.LeaveAndReturn();
  EXPECT_EQ(Oven().Baking(), 1) << "what was in the oven is back in it";

  // Back where it was left, visit after visit, not a little higher each time until it is out of reach.
  child.Wait(1);
  // The reference is taken after one return and a second to settle. Three more visits follow, so a
  // small rise at each would add up to three times as much.
  const Vec2 left = room.Position(baked);
  for (int visit = 0; visit < 3; ++visit) {
    child.LeaveAndReturn();
    child.Wait(1);
  }
  EXPECT_THAT(room.Position(baked), IsNear(left));
}

struct KitchenOvens : WithGuests {
  KitchenOvens() : WithGuests("Apartment_Kitchen") {}

  kitchen::Oven_Apartment& Oven() { return room.Get<kitchen::Oven_Apartment>("Range/OvenFloor"); }
  library::IOAnimatedDoor& Door() { return room.Get<library::IOAnimatedDoor>("Range/Door"); }
};

TEST_F(KitchenOvens, TheGrillCooksWhatHasACookedFormAndTheHobDarkensAFood) {
  const float lid = room.Position("GrillOven/Lid").y;
  child.Drag("Cheese", "GrillOven/Plate");
  EXPECT_FALSE(room.IsIn("Cheese", "GrillOven/Plate")) << "cheese has no cooked form";
  // Two fingers hold both foods over the plate at once. The potato is let go first and takes it,
  // so the egg finds the plate occupied.
  child.PickUp("Potato", 0);
  child.PickUp("Egg", 1);
  child.CarryTo("GrillOven/Plate", 0);
  child.CarryTo("GrillOven/Plate", 1);
  child.LetGo(0);
  child.LetGo(1);
  EXPECT_TRUE(room.IsIn("Potato", "GrillOven/Plate"));
  EXPECT_FALSE(room.IsIn("Egg", "GrillOven/Plate")) << "one food at a time";
  // Checked without a wait, so the lid is down as soon as the food is placed.
  EXPECT_NEAR(room.Position("GrillOven/Lid").y, lid - 2.3F, 0.01F) << "the lid comes down";
  child.Wait(2);
  EXPECT_GE(room.TimesHeard("microwave ding sound"), 1);
  // Grilling leaves an object with another name on the plate, so the result is looked for as
  // BakedPotato.
  EXPECT_TRUE(room.IsIn("BakedPotato", "GrillOven/Plate"));
  EXPECT_NEAR(room.Position("GrillOven/Lid").y, lid, 0.01F) << "and goes up again";

  child.Drag("Tomato", "Range/Hob");
  ASSERT_TRUE(room.IsIn("Tomato", "Range/Hob"));
  child.Wait(3);
  EXPECT_LT(room.Get<SpriteRenderer>("Tomato").color.r, 0.6F) << "it darkens";
  EXPECT_TRUE(room.Get<ParticleSystem>("Range/Hob/Fire").looping);
  child.Drag("Tomato", {40, -6.5F});
  EXPECT_FALSE(room.Get<ParticleSystem>("Range/Hob/Fire").looping) << "the fire dies down once the food is off";

  child.LeaveAndReturn();
  EXPECT_TRUE(room.IsIn("BakedPotato", "GrillOven/Plate")) << "it comes back on the grill, as it was";
  // Being grilled again would bring the lid 2.3 down, as it did above, so a lid at its resting
  // height shows that nothing started.
  EXPECT_NEAR(room.Position("GrillOven/Lid").y, lid, 0.01F) << "and is not grilled again";
}

TEST_F(KitchenOvens, EveryFoodInTheOvenHasFlamesOfItsOwnAndMovesTheDoorOn) {
  ASSERT_EQ(Door().currentState, 1) << "the oven stands open";
  child.Drag("Cheese", "Range/OvenFloor");
  ASSERT_TRUE(room.IsIn("Cheese", "Range/OvenFloor"));
  EXPECT_EQ(Oven().Flames(), 1);
  child.Wait(0.2F);
  // State 1 is open and 0 closed. The food itself shuts the door, which is why the test taps it
  // before each later move in or out.
  EXPECT_EQ(Door().currentState, 0) << "the door closes";
  child.Wait(1.2F);
  EXPECT_GE(room.TimesHeard("ding"), 1);
  child.Tap("Range/Door");
  child.Wait(0.5F);
  child.Drag("Chocolate", "Range/OvenFloor");
  EXPECT_EQ(Oven().Flames(), 2) << "the first keeps its own flames";
  // Counted under the cheese's own node: a total of two alone wouldn't tell whether the first food
  // had kept its flames.
  EXPECT_EQ(room.Count("Cheese/Flames"), 1);
  child.Wait(0.5F);
  child.Tap("Range/Door");
  child.Wait(0.5F);

  // What was put in last lies in front.
  child.Drag("Chocolate", {40, -6.5F});
  // Flames() drops as soon as the chocolate is out, while its flame node may linger; that it is
  // gone is checked only 2.5 seconds later.
  EXPECT_EQ(Oven().Flames(), 1) << "its flames die down once it is out";
  child.Wait(2.5F);
  EXPECT_EQ(room.Count("Chocolate/Flames"), 0);
  EXPECT_EQ(room.Count("Cheese/Flames"), 1) << "the other's burn on";
}

}  // namespace
}  // namespace lumo
