/*
 * Works the bakery's machines through the child's hands: arrows choose shapes, dough becomes cakes
 * or bread after a wait, and a cake travels along three decorating stations. The cake line runs in
 * a fixed order: dough into the slot, a tap on Make, then a finished cake that holds the line
 * until it is taken. Tests mostly compare counts of doughs, cakes and breads, because the rules at
 * stake are that one dough gives one product and that nothing is lost or doubled by leaving or
 * relaunching.
 */
#include "core/systems/SceneItems.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/food_garden/kitchen/Bakery.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using kitchen::IOCake;
using kitchen::IOCakeMakerController;
using kitchen::IOCreamSelector;
using kitchen::IOSelector;

struct Bakery : WithGuests {
  Bakery() : WithGuests("Supermarket_Bakery") {}

  IOSelector& Selector() { return room.Get<IOSelector>("CakeLine/Selector"); }
  IOCakeMakerController& Line() { return room.Get<IOCakeMakerController>("CakeLine"); }

  /// A cake out of the base maker, from a dough out of the box.
  void MakeCake() {
    // The dough has to go in before the tap, as Make does nothing with an empty slot. The wait
    // outlasts the making, so the cake is there on return.
    child.Drag("DoughBox", "CakeLine/DoughSlot");
    child.Tap("Make");
    child.Wait(4.5F);
  }

  // Adds up all three kinds, so an extra cake of another base than the chosen one would be noticed
  // too.
  int Cakes() { return room.Count("SpongeCake") + room.Count("ChocolateCake") + room.Count("BerryCake"); }
};

TEST_F(Bakery, TheArrowsChooseTheBaseRoundAndRound) {
  const int choices = static_cast<int>(Selector().shapesSprite.size());
  // Starting from 0, left wraps to the last index, and two taps to the right then lead to 0 and 1.
  // With three shapes that is 0, 2, 0, 1.
  child.Tap("Selector/Left");
  EXPECT_EQ(Selector().Choice(), choices - 1) << "below the first is the last";
  for (int i = 0; i < 2; ++i) child.Tap("Selector/Right");
  EXPECT_EQ(Selector().Choice(), 1) << "past the last is the first";
  EXPECT_TRUE(room.Find("Selector/Chocolate").IsActive());
  EXPECT_EQ(room.Count("Selector/Sponge"), 0) << "only the chosen one shows";

  child.Tap("Cream/Left");
  // The cream goes round in the same way: one step left of 0 is its last index, 2.
  EXPECT_EQ(room.Get<IOCreamSelector>("Cream").Choice(), 2);
}

TEST_F(Bakery, ACakeIsMadeOnlyFromADoughAndOneAtATime) {
  child.Tap("Make");
  child.Wait(4.5F);
  EXPECT_EQ(Cakes(), 0) << "no dough, no cake";

  child.Drag("DoughBox", "CakeLine/DoughSlot");
  child.Drag("DoughBox", "CakeLine/DoughSlot");
  EXPECT_EQ(room.Count("CakeLine/DoughSlot/Dough"), 1) << "one dough fills the bowl";
  child.Tap("Make");
  // The second tap falls while the first cake is being made and must neither start another nor use
  // anything up.
  child.Tap("Make");
  EXPECT_TRUE(Selector().IsMaking());
  child.Wait(4.5F);
  EXPECT_EQ(Cakes(), 1);
  EXPECT_EQ(room.Count("CakeLine/DoughSlot/Dough"), 0) << "the dough is used up";

  child.Drag("DoughBox", "CakeLine/DoughSlot");
  child.Tap("Make");
  child.Wait(4.5F);
  EXPECT_EQ(Cakes(), 1) << "the first cake waits to be taken";
  // The refused tap leaves its dough in the slot.
  EXPECT_EQ(room.Count("CakeLine/DoughSlot/Dough"), 1);

  // Taking the cake away frees the line. No new dough is put in, since the one left from the
  // refused tap makes the second cake.
  child.Drag("SpongeCake", {20, -6.5F});
  child.Tap("Make");
  child.Wait(4.5F);
  EXPECT_EQ(Cakes(), 2);
}

TEST_F(Bakery, TheCakeGoesFromStationToStationAndIsDecoratedAtEach) {
  MakeCake();
  const auto& cake = room.Get<IOCake>("SpongeCake");
  child.Tap("CakeLine/Back");
  child.Wait(2);
  EXPECT_EQ(Line().Station(), 0) << "either arrow first goes to the first station";
  EXPECT_NEAR(cake.Position().x, room.Position("Stop1").x, 0.01F);
  EXPECT_FALSE(Line().IsMoving());

  child.Tap("Cream/Right");
  child.Tap("Cream");
  child.Wait(1);
  child.Tap("Cream/Right");  // a change while it pours is what it pours
  child.Wait(3.5F);
  EXPECT_TRUE(cake.cream->IsEnabled());
  // The first tap on the arrow chose cream 1 and the one during pouring chose 2, so 2 is what has
  // to be on the cake.
  EXPECT_EQ(cake.cream->sprite, room.Get<IOCreamSelector>("Cream").shapesObject[2]);

  // Four taps in a row from station 0 would lead to 4 if nothing held the cake at the last one, 2.
  for (int tap = 0; tap < 4; ++tap) child.Tap("CakeLine/On");
  child.Wait(2);
  EXPECT_EQ(Line().Station(), 2) << "never beyond the last";
  EXPECT_NEAR(cake.Position().x, room.Position("Stop3").x, 0.01F);
  child.Tap("Lower");
  child.Wait(4.5F);
  EXPECT_TRUE(cake.lowerTopping->IsEnabled());
  child.Tap("Cream");
  child.Wait(4.5F);
  // One squirt from the first pouring and one from this tap, although the cake now stands
  // elsewhere.
  EXPECT_EQ(room.TimesHeard("squirt"), 2) << "a station that the cake has left still decorates it";

  // Taken off the line halfway, the cake is not pulled back.
  child.Tap("CakeLine/Back");
  // Picked up straight after the arrow, while the line is still moving the cake. The 2 seconds
  // after letting go are what a move was given above, so a pull back to the line would show.
  child.PickUp("SpongeCake");
  child.CarryTo({20, -6.5F});
  child.LetGo();
  child.Wait(2);
  EXPECT_NEAR(cake.Position().x, 20, 0.3F);

  child.LeaveAndReturn();
  EXPECT_EQ(Cakes(), 1) << "the child's cake is kept";
}

TEST_F(Bakery, TheOvenBakesEachDoughOnce) {
  // Any of the four kinds may come out of the oven, so they are counted together and compared with
  // those already on the shelves.
  const auto breads = [&] {
    int count = 0;
    for (const char* bread : {"Bun", "Croissant", "Baguette", "Pretzel"}) count += room.Count(bread);
    return count;
  };
  const int shelved = breads();
  const int doughs = room.Count("Dough");
  child.Drag("DoughBox", "BreadOven");
  ASSERT_EQ(room.Count("BreadOven/Floor/Dough"), 1);
  child.Drag("BreadOven/Floor/Dough", "BreadOven");  // in a second time before it is baked
  child.Wait(3.5F);
  EXPECT_EQ(breads(), shelved + 1) << "one bread of a dough put in twice";
  // Back to the number before the dough was taken from the box, so the baked one was used up and
  // no spare is left lying about.
  EXPECT_EQ(room.Count("Dough"), doughs);
  EXPECT_EQ(room.Count("BreadOven/Floor/Dough"), 0);

  child.LeaveAndReturn();
  EXPECT_EQ(breads(), shelved + 1);
}

TEST_F(Bakery, ADoughInTheSlotOrTheOvenAndAWaitingCakeComeBackOnce) {
  // Compared again at the end: if it has grown, something had to be rescued because its holder's
  // record did not keep it.
  const int rescued = core::RescuedSoFar();
  const auto breads = [&] {
    int count = 0;
    for (const char* bread : {"Bun", "Croissant", "Baguette", "Pretzel"}) count += room.Count(bread);
    return count;
  };
  const int shelved = breads();
  MakeCake();
  ASSERT_EQ(Cakes(), 1);
  child.Drag("DoughBox", "CakeLine/DoughSlot");
  child.Drag("DoughBox", "BreadOven");
  ASSERT_EQ(room.Count("BreadOven/Floor/Dough"), 1);

  // Leaves before the oven's baking time is over, so the bread still has to come out after the
  // return.
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("CakeLine/DoughSlot/Dough"), 1);
  EXPECT_EQ(Cakes(), 1);
  EXPECT_TRUE(room.IsIn("SpongeCake", "CakeLine/Selector")) << "the cake still waits to be taken";
  child.Wait(3.5F);
  EXPECT_EQ(breads(), shelved + 1) << "the dough left in the oven is baked once";
  EXPECT_EQ(room.Count("BreadOven/Floor/Dough"), 0);

  child.Relaunch();
  EXPECT_EQ(room.Count("CakeLine/DoughSlot/Dough"), 1);
  // Checks that the relaunch does not bake the same dough a second time.
  EXPECT_EQ(breads(), shelved + 1);
  EXPECT_EQ(Cakes(), 1);
  child.Tap("Make");
  child.Wait(4.5F);
  EXPECT_EQ(Cakes(), 1) << "the waiting cake still holds the line";
  child.Drag("SpongeCake", {20, -6.5F});
  child.Tap("Make");
  child.Wait(4.5F);
  EXPECT_EQ(Cakes(), 2) << "the dough that came back makes a cake";
  EXPECT_EQ(room.Count("CakeLine/DoughSlot/Dough"), 0);
  EXPECT_EQ(core::RescuedSoFar(), rescued) << "all kept by the holders' own records";
}

TEST_F(Bakery, ATeddyHidesBehindALooseTile) {
  child.Tap("LooseTile");
  child.Wait(0.8F);
  EXPECT_EQ(room.TimesHeard("squeak"), 1);
  // The toy has to have grown almost to full size; asking for 0.9 avoids depending on the exact
  // end of its pop.
  EXPECT_GT(room.Find("LooseTile/Toy").LocalScale().x, 0.9F);
}

}  // namespace
}  // namespace lumo
