/*
 * Plays with drinks and popcorn in an airport café, a cinema lobby and a kitchen, moving things as
 * a child's finger would and then reading the state of the objects touched. The juice tests need a
 * glass in the press's slot before the fruit arrives, and PressGlass looks for it only there. The
 * drinking and eating tests invite a guest first, since MouthOf can find only the mouth of
 * somebody already in the room. Waits between the steps let juicing, popping and tipping get far
 * enough to be checked.
 */
#include "engine/render/SpriteRenderer.h"
#include "objects/food_garden/kitchen/Bottles.h"
#include "objects/food_garden/kitchen/Jucier.h"
#include "objects/food_garden/kitchen/Popcorn.h"
#include "objects/library/food/IOEatableAdvanced.h"
#include "objects/library/liquids/IOGlass.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

// Mouths all share one node name, so the right one is told by the character above it. Throwing
// when none matches stops the test with the guest's name in the message.
Node& MouthOf(std::string_view someone) {
  for (const Ref<Node>& mouth : play::Room::FindAll("Mouth")) {
    if (mouth->GetInParents<characters::CharacterBehaviour>()->Name() == someone) return *mouth;
  }
  throw play::PlayError(fmt::format("{} has no mouth", someone));
}

struct Cafe : WithGuests {
  Cafe() : WithGuests("Airport_Terminal") {}

  // The full path matters: other glasses stand in the room, and only one that sits in the slot is
  // meant. With the slot empty the lookup throws, which the first test uses as its check.
  library::IOGlass& PressGlass() { return room.Get<library::IOGlass>("JuicePress/Slot/Glass"); }
};

TEST_F(Cafe, ThePressTurnsAFruitIntoAGlassOfItsJuice) {
  child.Drag("Glass", "JuicePress/Slot");
  ASSERT_NO_THROW(PressGlass());
  // A fruit out of the bowl, let go on the press.
  child.Drag("FruitBowl", "JuicePress");
  child.Wait(0.2F);
  EXPECT_TRUE(room.Get<kitchen::Jucier>("JuicePress").IsJuicing());
  child.Wait(7);
  EXPECT_TRUE(PressGlass().isFilled());
  // The flag alone would not show that juice can be seen; the filler must also have taken on a
  // colour.
  EXPECT_NE(PressGlass().filler->color, kClear);
  EXPECT_GE(room.TimesHeard("blender"), 1);
  EXPECT_FALSE(room.Get<kitchen::Jucier>("JuicePress").IsJuicing());

  // A full glass must go first.
  const int fruits = room.Count("Apple") + room.Count("Orange") + room.Count("Banana");
  child.Drag("FruitBowl", "JuicePress");
  child.Wait(0.2F);
  EXPECT_FALSE(room.Get<kitchen::Jucier>("JuicePress").IsJuicing());
  // The fruits are added up because the bowl may give any of the three kinds. The refused one
  // stays whole in the room, so the sum rises by one, whereas a juiced fruit would be used up.
  EXPECT_EQ(room.Count("Apple") + room.Count("Orange") + room.Count("Banana"), fruits + 1);
}

TEST_F(Cafe, JuicePressedIntoAGlassIsStillInItNextTime) {
  child.Drag("Glass", "JuicePress/Slot");
  child.Drag("FruitBowl", "JuicePress");
  child.Wait(7);
  ASSERT_TRUE(PressGlass().isFilled());
  const Color juice = PressGlass().filler->color;
  ASSERT_NE(juice, kClear);
  // The first pass leaves and returns, the second relaunches, and both must show the juice with
  // the colour noted before.
  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    EXPECT_TRUE(PressGlass().isFilled()) << visit;
    EXPECT_EQ(PressGlass().filler->color, juice) << visit;
    EXPECT_EQ(room.Count("JuicePress/Slot/Glass"), 1) << visit;
  }

  // Carried off, it keeps its juice where it is left; a glass never filled stays empty.
  child.Drag("JuicePress/Slot/Glass", {47, -6.4F});
  child.LeaveAndReturn();
  int full = 0;
  for (const Ref<Node>& glass : room.FindAll("Glass")) {
    const auto& carrier = *glass->Get<library::IOGlass>();
    if (carrier.isFilled()) {
      ++full;
      EXPECT_EQ(carrier.filler->color, juice);
    } else {
      EXPECT_FALSE(carrier.HasLiquid());
    }
  }
  // Exactly one full glass among all in the room: the juice neither got lost on the way nor spread
  // to a glass that was never filled.
  EXPECT_EQ(full, 1);
}

TEST_F(Cafe, TheColdDrinkShowsItsStrawOnlyWhileItIsHeld) {
  const auto rest = [&] { return room.Get<SpriteRenderer>("ColdDrink/Rest").IsEnabled(); };
  EXPECT_TRUE(rest());
  child.PickUp("ColdDrink");
  child.CarryTo({48, -6});
  EXPECT_FALSE(rest());
  child.LetGo();
  EXPECT_TRUE(rest());
}

struct Lobby : WithGuests {
  Lobby() : WithGuests("Cinema_Lobby") {}
};

TEST_F(Lobby, TheSodaTipsUpAndGurglesAtAMouth) {
  Invite("Felix", 40);
  child.PickUp("SodaBottle#2");
  child.CarryTo(MouthOf("Felix"));
  // A nudge of a tenth of a unit keeps the bottle over the mouth but counts as another move, which
  // is where the second gurgle comes from.
  child.CarryTo(Vec2(MouthOf("Felix").Position()) + Vec2(0.1F, 0));
  child.Wait(0.5F);
  EXPECT_GE(room.TimesHeard("gurgle"), 2) << "at every move over the mouth";
  EXPECT_EQ(Playing("SodaBottle#2"), "anim1");
  // The size of the angle is what counts, as the bottle may tip to either side.
  EXPECT_GT(std::abs(room.Find("SodaBottle#2").Angle()), 0.5F);
  child.CarryTo({46, -6});
  child.Wait(1);
  EXPECT_EQ(Playing("SodaBottle#2"), "anim0");
  EXPECT_NEAR(room.Find("SodaBottle#2").Angle(), 0, 0.5F);
  child.LetGo();
}

struct KitchenGuest : WithGuests {
  KitchenGuest() : WithGuests("Apartment_Kitchen") {}
};

TEST_F(KitchenGuest, TheWaterBottleDrinksAtAMouth) {
  Invite("Kai", 19);
  child.PickUp("WaterBottle");
  child.CarryTo(MouthOf("Kai"));
  child.Wait(0.5F);
  // Exactly one sound here, unlike the soda, which gurgles again with each move over the mouth.
  EXPECT_EQ(room.TimesHeard("drinking"), 1);
  EXPECT_EQ(Playing("WaterBottle"), "anim1");
  child.CarryTo({15, -6});
  EXPECT_EQ(Playing("WaterBottle"), "anim0");
  child.LetGo();
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

TEST_F(Lobby, TheCartPopsCornAndFillsCupsOneLevelEach) {
  auto& cart = room.Get<kitchen::IOPopcornMachine>("PopcornCart");
  EXPECT_EQ(cart.Levels(), 1) << "it opens with one level";
  child.Tap("PopcornCart");
  child.Tap("PopcornCart");
  EXPECT_EQ(room.TimesHeard("ratchet"), 1) << "a tap while it pops does nothing";
  child.Wait(4.5F);
  // The opening level and four pops make 1 + 4 = 5, in step with the four sounds counted below.
  EXPECT_EQ(cart.Levels(), 5);
  EXPECT_FALSE(cart.IsFilling());
  EXPECT_EQ(room.TimesHeard("pop"), 4);

  for (const float x : {42.0F, 43.0F}) {
    child.PickUp("PopcornCup");  // the empty one, nearer the cart
    child.CarryTo("PopcornCart");
    child.CarryTo({x, -6.5F});
    child.LetGo();
  }
  // Each cup took one level as it passed over the cart: 5 - 2 = 3.
  EXPECT_EQ(cart.Levels(), 3);
  EXPECT_TRUE(room.Get<kitchen::IOPopcornCup>("PopcornCup").isFilled);

  // A full cup takes nothing more.
  child.PickUp("PopcornCup");
  child.CarryTo("PopcornCart");
  child.CarryTo({42, -6.5F});
  child.LetGo();
  // Still 3, so a full cup carried over the cart costs it nothing.
  EXPECT_EQ(cart.Levels(), 3);

  Invite("Felix", 44);
  child.Drag("PopcornCup", MouthOf("Felix"));
  child.Wait(1);
  EXPECT_FALSE(room.Get<kitchen::IOPopcornCup>("PopcornCup").isFilled) << "eaten empty";
}

}  // namespace
}  // namespace lumo
