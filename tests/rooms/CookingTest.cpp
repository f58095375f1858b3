/*
 * Plays two kitchens through a child's hands: taps and drags go through child, time moves on with
 * its waits, and room and the typed objects then tell what came of it. The steps of a test build
 * on one another, so an oven opened or a fruit pressed early on is what later checks stand on.
 * Several tests then leave the room, relaunch the game or both, and count again, so that a thing
 * lost and a thing doubled both show.
 */
#include "core/systems/SceneItems.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/food_garden/kitchen/IEJuicer.h"
#include "objects/food_garden/kitchen/IOKnife.h"
#include "objects/food_garden/kitchen/IOOven.h"
#include "objects/food_garden/kitchen/IOPlateSimple.h"
#include "objects/food_garden/restaurant/CupcakeMachine.h"
#include "objects/food_garden/restaurant/IORotateBottle.h"
#include "objects/library/food/IOEatableAdvanced.h"
#include "objects/library/liquids/IOGlass.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using kitchen::IOOven;

struct Cooking : WithGuests {
  Cooking() : WithGuests("Apartment_Kitchen") {}

  // Looked up afresh at each call, so no test carries an oven reference across a leave or a
  // relaunch.
  IOOven& Oven() { return room.Get<IOOven>("Oven"); }
  // A food counts as gone when no node has its name, or when it is parked far below the room: at y
  // -60 it is gone, at -6 it is not. The Has check comes first so that a position is asked for a
  // food that exists.
  bool IsGone(std::string_view food) { return !room.Has(food) || room.Position(food).y < -50; }
};

TEST_F(Cooking, TheOvenCooksWhatIsPutInAndServesItOnAPlate) {
  child.Tap("Oven");
  ASSERT_TRUE(Oven().IsOpen());
  child.Drag("Egg", "Oven");
  EXPECT_FALSE(Oven().IsOpen()) << "a food put in closes the door by itself";
  child.Wait(1);
  EXPECT_EQ(Playing("Oven/Cooking"), "Fryingmachine");
  EXPECT_EQ(room.Count("FriedEgg"), 0);
  // With the second already waited this makes 3.5 seconds of cooking, the span the later oven
  // steps wait in one go.
  child.Wait(2.5F);
  ASSERT_EQ(room.Count("FriedEgg"), 1);
  EXPECT_TRUE(Oven().IsOpen());
  EXPECT_TRUE(room.IsIn("FriedEgg", "Oven/Plate"));
  EXPECT_EQ(room.TimesHeard("ding"), 1);

  child.Tap("Oven");
  EXPECT_TRUE(Oven().IsOpen()) << "the door stays open while a dish waits in it";
  child.Drag("Oven/Plate", {19, -6});
  // Out of the oven the plate is no longer found under "Oven/Plate", so from here it goes by its
  // bare name.
  EXPECT_TRUE(room.IsIn("FriedEgg", "Plate"));

  // Again, with a raw food on a plate: the plate goes, the food is cooked and comes out on a new one.
  child.Drag("Apple", {19, -6});
  child.Drag("Meat", {10.4F, 0.2F});
  child.Drag("Cheese", {10.2F, 0.3F});
  // Stops the test if either food missed the plate, since the checks on what is cooked and what is
  // let go would then prove nothing.
  ASSERT_TRUE(room.IsIn("Meat", "ServingPlate") && room.IsIn("Cheese", "ServingPlate"));
  child.Drag("ServingPlate", "Oven");
  EXPECT_FALSE(Oven().IsOpen());
  child.Wait(3.5F);
  EXPECT_EQ(room.Count("Roast"), 1);
  EXPECT_TRUE(room.IsIn("Roast", "Oven/Plate"));
  EXPECT_FALSE(room.IsIn("Cheese", "Oven")) << "what else lay on the plate is let go, not lost";
  // Needed beside the check above, which a cheese that had vanished would pass as well.
  EXPECT_FALSE(IsGone("Cheese"));

  // The plate has to come out first, because a tap leaves the door open while a dish waits inside.
  child.Drag("Oven/Plate", {16, -6.5F});
  child.Tap("Oven");
  EXPECT_FALSE(Oven().IsOpen()) << "taps close the emptied oven again";

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("FriedEgg"), 1);
  EXPECT_EQ(room.Count("Roast"), 1);
}

TEST_F(Cooking, TheOvenTakesNeitherACookedDishNorAnEmptyPlate) {
  child.Tap("Oven");
  child.Drag("Potato", "Oven");
  child.Wait(3.5F);
  ASSERT_EQ(room.Count("BakedPotato"), 1);
  child.Drag("Oven/Plate", {16, -6.5F});
  ASSERT_TRUE(room.IsIn("BakedPotato", "Plate"));
  // The potato rides along on its plate here; below, the dish is tried by itself and then the
  // plate by itself, so each refusal is seen apart.
  child.Drag("Plate", "Oven");
  EXPECT_FALSE(room.IsIn("BakedPotato", "Oven")) << "what is cooked is not cooked again";
  child.Drag("BakedPotato", "Oven");
  EXPECT_FALSE(room.IsIn("BakedPotato", "Oven"));
  child.Drag("BakedPotato", {19, -6});
  child.Drag("Plate", "Oven");
  EXPECT_FALSE(room.IsIn("Plate", "Oven")) << "nor is an empty plate taken";
  // Refusing must also leave the oven as it was: a door that closed or a cooking run that started
  // would show here.
  EXPECT_TRUE(Oven().IsOpen());
  EXPECT_FALSE(Oven().IsCooking());
}

TEST_F(Cooking, TheKnifeCutsWhatLiesOnTheBoardAndAnyFoodItem) {
  child.Drag("Knife", "Bread");
  child.Wait(1);
  ASSERT_EQ(room.Count("BreadSlices"), 1);
  EXPECT_TRUE(room.IsIn("BreadSlices", "Pad"));
  EXPECT_TRUE(IsGone("Bread")) << "a room's bread goes away, to come back later";

  // A fresh cut piece is out of the knife's reach for a moment.
  child.Drag("Knife", "BreadSlices");
  child.Wait(1);
  EXPECT_EQ(room.Count("BreadSlices"), 1);

  child.Drag("Knife", "Apple");
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("AppleHalves", "ServingPlate")) << "a cut piece takes the food's place";

  // Read from the room and not written as a number, so the check after the visit is about what was
  // kept, whatever the cuts above made.
  const int slices = room.Count("BreadSlices");
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("BreadSlices"), slices);
  EXPECT_EQ(room.Count("AppleHalves"), 1);
}

TEST_F(Cooking, TheJuicerPressesAFruitIntoTheGlassInItsColour) {
  const auto& glass = room.Get<library::IOGlass>("Juicer/Slot/Glass");
  // Tried while the juicer is idle, so the refusal is due to the potato and not to a run already
  // going on.
  child.Drag("Potato", "Juicer");
  EXPECT_FALSE(room.Get<kitchen::IEJuicer>("Juicer").IsJuicing()) << "a potato gives no juice";
  child.Drag("Orange", "Juicer");
  EXPECT_TRUE(room.Get<kitchen::IEJuicer>("Juicer").IsJuicing());
  EXPECT_TRUE(IsGone("Orange"));
  EXPECT_FALSE(IsInReach("Juicer/Slot/Glass")) << "the glass stays put while the juicer runs";
  child.Wait(7);
  EXPECT_TRUE(glass.isFilled());
  // The colour is compared with the fruit's own, so no shade is fixed here. The orange can still
  // be asked for it although it counts as gone.
  EXPECT_EQ(glass.filler->color, room.Get<library::IOEatableAdvanced>("Orange").juiceColor);
  EXPECT_GE(room.TimesHeard("blender"), 1);

  // A tap pours the same juice again.
  child.Tap("Juicer");
  EXPECT_TRUE(room.Get<kitchen::IEJuicer>("Juicer").IsJuicing());
}

TEST_F(Cooking, WhatIsServedCutAndPressedIsInItsPlaceOnceAfterLeavingAndRelaunching) {
  // Compared as a before and after pair, so the test does not depend on what the counter held when
  // it began.
  const int rescued = core::RescuedSoFar();
  child.Tap("Oven");
  child.Drag("Egg", "Oven");
  child.Wait(3.5F);
  ASSERT_TRUE(room.IsIn("FriedEgg", "Oven/Plate"));
  child.Drag("Knife", "Bread");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("BreadSlices", "Pad"));
  child.Drag("Orange", "Juicer");
  child.Wait(7);
  ASSERT_TRUE(room.Get<library::IOGlass>("Juicer/Slot/Glass").isFilled());
  // Taken over the whole room, so that a second glass turning up outside the juicer's slot is
  // noticed too.
  const int glasses = room.Count("Glass");

  // Visit 0 leaves and returns, visit 1 relaunches. Nothing is reset in between, so the relaunch
  // has to keep a state that was already restored once.
  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    EXPECT_EQ(room.Count("FriedEgg"), 1) << visit;
    EXPECT_TRUE(room.IsIn("FriedEgg", "Oven/Plate")) << visit;
    EXPECT_EQ(room.Count("Oven/Plate"), 1) << visit;
    EXPECT_TRUE(Oven().IsOpen()) << "the served plate waits behind the open door";
    EXPECT_EQ(room.Count("BreadSlices"), 1) << visit;
    EXPECT_TRUE(room.IsIn("BreadSlices", "Pad")) << visit;
    EXPECT_EQ(room.Count("Juicer/Slot/Glass"), 1) << visit;
    EXPECT_EQ(room.Count("Glass"), glasses) << visit;
  }

  // The plate is taken out as it was before leaving, and the oven cooks again.
  child.Drag("Oven/Plate", {19, -6});
  EXPECT_TRUE(room.IsIn("FriedEgg", "Plate"));
  // No tap is needed before this, as the door still stands open from the egg and the oven has just
  // been emptied.
  child.Drag("Potato", "Oven");
  child.Wait(3.5F);
  EXPECT_TRUE(room.IsIn("BakedPotato", "Oven/Plate"));
  EXPECT_EQ(core::RescuedSoFar(), rescued) << "all kept by the holders' own records";
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

struct RestaurantKitchen : WithGuests {
  RestaurantKitchen() : WithGuests("Restaurant_Kitchen") {}

  kitchen::IOOven& Oven() { return room.Get<kitchen::IOOven>("Oven"); }
};

TEST_F(RestaurantKitchen, TheRangeCooksTwiceAndTheBoardsCutWhatIsLaidOnThem) {
  child.Tap("Larder/Door");
  child.Wait(0.5F);
  child.Tap("Oven");
  for (const char* food : {"Egg", "Meat"}) {
    child.Drag(food, "Oven");
    child.Wait(3.5F);
    ASSERT_TRUE(Oven().IsOpen()) << food;
    // Clears the oven for the next round, which relies on the door having stayed open: the single
    // tap before the loop serves both foods.
    child.Drag("Oven/Plate", "Pass");
  }
  EXPECT_TRUE(room.IsIn("FriedEgg", "Pass"));
  EXPECT_TRUE(room.IsIn("Roast", "Pass"));

  child.Drag("Knife", "Tomato");
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("TomatoSlices", "LeftBoard"));
  child.Drag("Carrot", {22, -6});
  child.Drag("Apple", "RightBoard");
  // A cut piece takes the place of its food, so the halves can be expected on the board only if
  // the apple lies there first.
  ASSERT_TRUE(room.IsIn("Apple", "RightBoard"));
  child.Drag("Knife", "Apple");
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("AppleHalves", "RightBoard"));

  child.LeaveAndReturn();
  child.Relaunch();
  for (const char* made : {"FriedEgg", "Roast", "TomatoSlices", "AppleHalves"}) {
    EXPECT_EQ(room.Count(made), 1) << made;
  }
  EXPECT_EQ(room.Count("Plate"), 3) << "the range's own and the two it served";
}

TEST_F(RestaurantKitchen, AMouseLivesBehindTheLarderDoor) {
  // Closed, the larder's door takes the touch.
  child.Tap(room.Position("MouseHole") + Vec2(0, 0.3F));
  child.Wait(0.5F);
  EXPECT_EQ(room.TimesHeard("squeak"), 0);
  // The tap before this one went to the door and opened it, so the same spot now answers with the
  // mouse.
  child.Tap("MouseHole");
  child.Wait(0.6F);
  EXPECT_EQ(room.TimesHeard("squeak"), 1);
  EXPECT_GT(room.Find("MouseHole/Mouse").Scale().x, 0.9F);
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

TEST_F(RestaurantKitchen, TheSyrupBottleTipsOverAndPoursIntoTheGlassUnderIt) {
  auto& bottle = room.Get<restaurant::IORotateBottle>("SyrupBottle");
  const auto& glass = room.Get<library::IOGlass>("Glass#3");
  child.PickUp("SyrupBottle");
  child.CarryTo({17, -6});
  // The absolute value lets the bottle tip to either side.
  EXPECT_NEAR(std::abs(room.Find("SyrupBottle").Angle()), 120, 0.5F) << "tipped as soon as it is held";
  // Tipping alone does not pour; that starts once the bottle is held over a glass.
  EXPECT_FALSE(bottle.IsPouring());
  // The tipped bottle is held up and to the side of the glass: for a glass at (10, -6) it goes to
  // (10.7, -4.8).
  child.CarryTo(Vec2(glass.Position()) + Vec2(0.7F, 1.2F));
  child.Wait(0.5F);
  EXPECT_TRUE(bottle.IsPouring());
  child.Wait(5);
  EXPECT_TRUE(glass.isFilled()) << "the level rises as well as the colour";
  EXPECT_EQ(glass.filler->color, bottle.liquidColor);
  child.CarryTo({17, -6});
  child.LetGo();
  EXPECT_FALSE(bottle.IsPouring());
  EXPECT_NEAR(room.Find("SyrupBottle").Angle(), 0, 0.5F);
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

TEST_F(RestaurantKitchen, TheCupcakeMachineMakesTheCupcakeChosenWithOneToppingAtMost) {
  const auto& machine = room.Get<restaurant::IECupcakeMachine>("CupcakeMachine/Machine");
  child.Tap("Back");
  EXPECT_EQ(machine.Cupcake(), 0) << "back on the first stays on the first";
  child.Tap("Forward");
  EXPECT_EQ(machine.Cupcake(), 1);
  // Starting from 1, the first tap reaches 2 and the other two change nothing; without a stop at
  // the end the index would be 4.
  for (int tap = 0; tap < 3; ++tap) {
    child.Tap("Forward");
    child.Wait(0.3F);
  }
  EXPECT_EQ(machine.Cupcake(), 2) << "forward on the last stays on the last";

  child.Tap("CherryButton");
  child.Tap("HeartButton");
  EXPECT_EQ(room.Count("Shown/Cherry"), 0) << "one topping at a time";
  EXPECT_EQ(room.Count("Shown/Heart"), 1);
  // Read after the heart went on, so the next press is the one thing that could raise it.
  const int clicks = room.TimesHeard("RestaurantScene_cupcake machine button clicks");
  child.Tap("HeartButton");
  EXPECT_EQ(room.Count("Shown/Heart"), 0) << "pressed again, it is taken off";
  EXPECT_EQ(room.TimesHeard("RestaurantScene_cupcake machine button clicks"), clicks) << "silently";

  child.Tap("SprinklesButton");
  child.Tap("Dispense");
  // Follows at once, with no wait, so that it lands while the first cupcake is still being
  // dispensed.
  child.Tap("Dispense");
  child.Wait(1.5F);
  ASSERT_EQ(room.Count("MachineCupcake"), 1) << "a press while it dispenses makes nothing";
  EXPECT_EQ(room.Find("MachineCupcake/Topping").Get<SpriteRenderer>()->sprite,
            room.Get<restaurant::IOToppingsButton>("SprinklesButton").toppingSprite);
  EXPECT_EQ(room.Find("MachineCupcake/Base").Get<SpriteRenderer>()->sprite, machine.cupcakeSprites[2]);
  child.Drag("MachineCupcake", {36.5F, -6.5F});
  // The sprinkles are still chosen after the first cupcake, so this press takes them off and the
  // second comes out plain.
  child.Tap("SprinklesButton");
  child.Tap("Dispense");
  child.Wait(1.5F);
  EXPECT_EQ(room.Count("MachineCupcake"), 2);

  child.LeaveAndReturn();
  child.Relaunch();
  EXPECT_EQ(room.Count("MachineCupcake"), 2) << "the child's cupcakes are kept";
  // The first has sprinkles; the second was made after they were taken off again.
  int sprinkled = 0;
  // Both cupcakes share one name, so they are told apart by their topping and counted, whatever
  // order they come back in.
  for (const Ref<Node>& cupcake : room.FindAll("MachineCupcake")) {
    EXPECT_EQ(cupcake->Child(0)->Get<SpriteRenderer>()->sprite,
              room.Get<restaurant::IECupcakeMachine>("CupcakeMachine/Machine").cupcakeSprites[2])
        << "as they were made";
    const Sprite& topping = cupcake->Child(1)->Get<SpriteRenderer>()->sprite;
    if (topping == room.Get<restaurant::IOToppingsButton>("SprinklesButton").toppingSprite) ++sprinkled;
  }
  // One of two shows both halves of the rule: the sprinkles were kept, and the plain cupcake did
  // not gain any.
  EXPECT_EQ(sprinkled, 1);
}

TEST_F(RestaurantKitchen, ACupcakeLeftDroppingOutOfTheMachineIsThereOnceAfterLeavingAndRelaunching) {
  const int rescued = core::RescuedSoFar();
  child.Tap("Dispense");
  // Far short of the 1.5 seconds given to a full dispense elsewhere, so the room is left with the
  // cupcake still on its way.
  child.Wait(0.2F);
  ASSERT_EQ(room.Count("MachineCupcake"), 1);
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("MachineCupcake"), 1);
  child.Relaunch();
  EXPECT_EQ(room.Count("MachineCupcake"), 1);
  child.Drag("MachineCupcake", {36.5F, -6.5F});
  EXPECT_NEAR(room.Position("MachineCupcake").x, 36.5F, 0.5F) << "it can be taken";
  child.Tap("Dispense");
  child.Wait(1.5F);
  // A machine that came back believing it was still dispensing would ignore the press, and the
  // count would stay at 1.
  EXPECT_EQ(room.Count("MachineCupcake"), 2) << "and the machine makes another";
  EXPECT_EQ(core::RescuedSoFar(), rescued) << "all kept by the holders' own records";
}

}  // namespace
}  // namespace lumo
