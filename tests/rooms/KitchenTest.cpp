/*
 * Tests the kitchen through simulated touches: where things land and stay, how food is cooked,
 * thrown away and returned, how the lamp, dishes and guests behave, and whether a visit is
 * repeatable. Most tests put the room in some state, leave or relaunch, and compare what comes
 * back with what was noted before. Two tests change the saved file between visits to reach states
 * that touches alone would not give. Food that is used up waits far below the room, which the
 * tests recognise by a y under -50, before it returns to its place.
 */
#include "characters/selector/AnimationSelector.h"
#include "core/entities/IOSimpleTap.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/system/Random.h"
#include "objects/library/doors/IOAnimatedDoor.h"
#include "rooms/Guests.h"
#include "support/GameTest.h"

namespace lumo {
namespace {

struct Kitchen : GameTest {
  Kitchen() : GameTest("Apartment_Kitchen") {}

  float Foot(std::string_view name) { return room.Get<core::IEntity>(name).Bottom(); }
};

TEST_F(Kitchen, ThingsStayWhereTheyArePut) {
  child.Drag("Apple", "Trolley");  // a screen away, so the room has to scroll
  child.Drag("Teddy", "WindowSill");
  child.Drag("HillPicture", {35.5F, 4});
  child.Drag("Teapot", {14, -6});
  // Only the size of this dump is compared after the relaunch, which notices things lost or added;
  // the places themselves are checked one by one, with a tolerance.
  const Json before = room.Dump();
  const Vec2 teapot = room.Position("Teapot");

  child.Relaunch();
  EXPECT_EQ(room.HolderOf("Apple"), "Trolley");
  EXPECT_EQ(room.HolderOf("Teddy"), "WindowSill");
  EXPECT_THAT(room.Position("HillPicture"), IsNear(Vec2(35.5F, 4)));
  EXPECT_THAT(room.Position("Teapot"), IsNear(teapot));
  EXPECT_EQ(room.Dump().Size(), before.Size());
}

TEST_F(Kitchen, AKitchenFullOfApplesOpensAgainInAboutAFrameAnApple) {
  constexpr int kApples = 300;
  RandomGenerator random;
  for (int i = 0; i < kApples; ++i) room.Spawn("common/Apple", {random.Range(2.0F, 40.0F), random.Range(0.0F, 6.0F)});
  child.Wait(3);
  const int apples = room.Count("Apple");
  // Strictly more than were spawned, because the room has an apple of its own.
  ASSERT_GT(apples, kApples);
  const int before = game.StepsTaken();
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Apple"), apples);
  // Read at three frames an apple, they alone took 900 frames; a frame now takes as many as fit a few milliseconds.
  EXPECT_LT(game.StepsTaken() - before, 700);
}

TEST_F(Kitchen, APictureLetGoAtTheTopOfTheScreenStaysWithinReach) {
  child.Drag("HillPicture", {35.5F, 7.5F});
  // The upper edge of the room. The first check is two-sided, so the picture must have been
  // brought down to touch it; after the return it only must not stand above it.
  const float top = room.Hub().Extent().max.y;
  EXPECT_NEAR(room.Get<core::IEntity>("HillPicture").Top(), top, 0.05F);
  child.LeaveAndReturn();
  EXPECT_LE(room.Get<core::IEntity>("HillPicture").Top(), top + 0.01F);
}

TEST_F(Kitchen, FoodThrownAwayComesBackOnceEvenToItsPlaceBesideTheBin) {
  child.Drag("Orange", {43.2F, -4.1F});
  // Leaving and returning makes the spot beside the bin the orange's place, the one it must come
  // back to after being thrown away.
  child.LeaveAndReturn();
  child.Drag("DustbinLid", {30, -4});
  child.Drag("Orange", "Dustbin");
  EXPECT_LT(room.Position("Orange").y, -50);
  child.Wait(6);
  EXPECT_THAT(room.Position("Orange"), IsNear(Vec2(43.2F, -4.1F)));
  // A second wait as long as the first: lying so close to the bin, the orange must not be taken
  // for thrown away again.
  child.Wait(6);
  EXPECT_THAT(room.Position("Orange"), IsNear(Vec2(43.2F, -4.1F)));
}

// Left raw on the grill or in the oven, a potato has its place there. Cooked after all, it goes away for a while and
// comes back to that place, where it must not be cooked again: that made a dish every few seconds for ever, and kept
// the potato far below the room most of the time.
TEST_F(Kitchen, APotatoWhosePlaceIsInACookerIsCookedOnceAndComesBackWithinReach) {
  // Exactly one entry is wanted: none would mean the potato cannot be touched, and two that it is
  // listed twice.
  const auto inReach = [&] { return std::ranges::count(room.Touchables(), &room.Get<core::IObject>("Potato")) == 1; };
  for (const char* cooker : {"GrillOven/Plate", "Range/OvenFloor"}) {
    SCOPED_TRACE(cooker);
    // Looks at the range door before each drag, putting in as well as taking out, so it works
    // whichever way the step before left the door.
    const auto drag = [&](Vec2 to) {
      if (room.Get<library::IOAnimatedDoor>("Range/Door").currentState == 0) {  // shut
        child.Tap("Range/Door");
        child.Wait(0.5F);
      }
      child.Drag("Potato", to);
    };
    drag(room.Position(cooker));
    ASSERT_TRUE(room.IsIn("Potato", cooker));
    // Left without waiting, so the potato is still raw, and the cooker becomes its place from here
    // on.
    child.LeaveAndReturn();
    ASSERT_TRUE(room.IsIn("Potato", cooker)) << "raw, it comes back there";
    const float place = room.Position("Potato").x;
    // Baked potatoes from the first cooker are still in the room during the second pass, so the
    // count is compared with this start value.
    const int baked = room.Count("BakedPotato");

    drag({35, -6.5F});
    ASSERT_FALSE(room.IsIn("Potato", cooker));
    drag(room.Position(cooker));
    ASSERT_TRUE(room.IsIn("Potato", cooker));
    child.Wait(3);
    ASSERT_EQ(room.Count("BakedPotato"), baked + 1);
    EXPECT_LT(room.Position("Potato").y, -50) << "away for a while";
    // Five checks, after 6, 12, 18, 24 and 30 s. A potato cooked again at its place would raise
    // the count or be missing from reach at one of them.
    for (int second = 0; second < 30; second += 6) {
      child.Wait(6);
      EXPECT_EQ(room.Count("BakedPotato"), baked + 1) << second << " s: cooked once";
      EXPECT_TRUE(inReach()) << second << " s: back by its place, at " << Json(room.Position("Potato")).Dump();
    }
    EXPECT_NEAR(room.Position("Potato").x, place, 0.1F);
  }
}

// While it is away, after the pot or the grill, the child may leave or the game may end: it is at its place next time,
// once, and not shifted again.
TEST_F(Kitchen, APotatoAwayWhenTheChildLeavesIsAtItsPlaceNextTime) {
  for (const bool relaunch : {false, true}) {
    for (const char* taker : {"SoupPot", "GrillOven/Plate"}) {
      SCOPED_TRACE(taker);
      child.Drag("Potato", taker);
      // Long enough for the taker to use the potato, short enough that it has not come back yet;
      // the next line makes sure of that.
      child.Wait(relaunch ? 3 : 2.5F);
      ASSERT_LT(room.Position("Potato").y, -50) << relaunch << ": away";
      relaunch ? child.Relaunch() : child.LeaveAndReturn();
      EXPECT_EQ(room.Count("Potato"), 1) << relaunch;
      // Unlike in the test above, the room was not left with the raw potato in the cooker, so its
      // place is still the trolley. A shift on each of the four returns would add up and break the
      // 0.1 tolerance.
      EXPECT_EQ(room.HolderOf("Potato"), "Trolley") << relaunch;
      EXPECT_NEAR(room.Position("Potato").x, 37.4F, 0.1F) << relaunch;
      child.Wait(6);
      EXPECT_EQ(room.HolderOf("Potato"), "Trolley") << relaunch << ": and stays there";
      // Moves the result aside before the next pass, if there is one.
      if (room.Has("BakedPotato")) child.Drag("BakedPotato", {30, -6.5F});
    }
  }
}

TEST_F(Kitchen, WhatIsLetGoInFrontOfTheWallFallsOntoWhatIsBelow) {
  child.Drag("Jar", {13, 1.2F});
  EXPECT_EQ(room.HolderOf("Jar"), "Counter");
  child.Drag("Tin", {35, 2});
  EXPECT_EQ(room.HolderOf("Tin"), "");
  EXPECT_NEAR(Foot("Tin"), -4.6F, 0.05F);
}

TEST_F(Kitchen, TheLampLightsUpAndIsStillOnNextTime) {
  // Reads the lamp from the drawn picture instead of its state: scrolls it into view, turns a
  // point just below the bulb's centre into screen coordinates and takes that pixel. The blue part
  // tells the two states apart, above 0.8 when off and below 0.4 when lit.
  const auto bulbColor = [&] {
    child.ScrollTo(room.Position("CeilingLamp").x);
    const Vec2 pixel = Camera::Main()->WorldToScreen(room.Position("CeilingLamp/Bulb") - Vec2(0, 0.15F));
    return Service<Graphics>().CaptureScreen().GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  };
  EXPECT_GT(bulbColor().b, 0.8F);
  child.Tap("CeilingLamp");
  EXPECT_EQ(room.TimesHeard("switch on"), 1);
  child.LeaveAndReturn();
  EXPECT_LT(bulbColor().b, 0.4F);
}

TEST_F(Kitchen, TwoFoodsMakeADishThatIsStillThereNextTime) {
  // Orange and apple make nothing together, so both must remain; only the bread turns the apple
  // into a dish.
  child.Drag("Orange", "Apple");
  EXPECT_TRUE(room.Has("Orange") && room.Has("Apple"));
  child.Drag("Bread", "Apple");
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("HomemadeApplePie"), 1);
}

TEST_F(Kitchen, BroccoliLeftLooseAboveThePotOnTheTrolleyStaysOutOfIt) {
  child.Drag("Broccoli", {24, -6.5F});
  ASSERT_EQ(room.HolderOf("Broccoli"), "");
  child.Drag("SoupPot", "Trolley");
  ASSERT_EQ(room.HolderOf("SoupPot"), "Trolley");
  const Vec2 above = room.Position("SoupPot") + Vec2(0, 1.2F);
  // The broccoli is moved in the saved file, not by hand, so it starts the visit loose above the
  // pot with no touch that could have put it in.
  ReturnWithEditedFile(game, [&](Json& file) { MoveItems(file, "common/Broccoli", above); });
  for (int second = 0; second < 8; ++second) {
    ASSERT_EQ(room.Count("Broccoli"), 1);
    EXPECT_FALSE(room.IsIn("Broccoli", "SoupPot"));
    EXPECT_GT(room.Get<core::IEntity>("Broccoli").Bottom(), room.Hub().Extent().min.y - 0.01F) << second << " s";
    child.Wait(1);
  }
  EXPECT_EQ(std::ranges::count(room.Touchables(), &room.Get<core::IObject>("Broccoli")), 1);
}

// Only the fridge's record can put the food back on its shelves; without it, the food still comes back, loose.
TEST_F(Kitchen, AFridgeThatCannotComeBackGivesBackItsFoodWhereItWas) {
  const char* foods[] = {"Cheese", "Milk", "Watermelon", "Strawberry", "Carrot", "Meat", "Egg", "Grapes", "Tomato"};
  // Only x is noted, since loose food may fall and end at another height.
  std::map<std::string, float> places;
  for (const char* food : foods) {
    ASSERT_EQ(room.HolderOf(food), "Fridge");
    places[food] = room.Position(food).x;
  }
  // Gives the fridge a guid that leads to no object, so it cannot be made on the next visit. The
  // list is rebuilt from copies and set back whole; the other items go in unchanged and in the
  // same order.
  ReturnWithEditedFile(game, [](Json& file) {
    Json items = Json::Array();
    for (Json item : file["items"].Items()) {
      if (item["guid"].AsString() == "apartment/Fridge") item.Set("guid", "apartment/NoSuchFridge");
      items.Add(item);
    }
    file.Set("items", items);
  });
  // The first pass looks at the visit with the edited file, the second at one loaded from what
  // that visit saved, where the food must be neither doubled nor moved.
  for (int visit = 1; visit <= 2; ++visit) {
    EXPECT_FALSE(room.Has("Fridge"));
    for (const char* food : foods) {
      ASSERT_EQ(room.Count(food), 1) << food << " on visit " << visit;
      EXPECT_EQ(room.HolderOf(food), "") << food;
      EXPECT_NEAR(room.Position(food).x, places[food], 0.3F) << food;
    }
    child.LeaveAndReturn();
  }
}

TEST_F(Kitchen, TenFingersCarryTenThings) {
  const std::vector<std::string> things = {"HoneyPot", "Jar",    "Tin",    "Salt",   "Teapot",
                                           "Bowl",     "Teacup", "Kettle", "Cactus", "HousePlant"};
  const auto spot = [](int finger) { return Vec2(2.0F + 1.5F * static_cast<float>(finger), -6); };
  // Each stage runs through all fingers before the next begins, so ten things are held at once.
  // The spots are 1.5 apart, from x = 2 for finger 0 to x = 15.5 for finger 9.
  for (int finger = 0; finger < 10; ++finger) child.Down(finger, things[finger]);
  child.Wait(0.5F);
  for (int finger = 0; finger < 10; ++finger) child.CarryTo(spot(finger), finger);
  for (int finger = 0; finger < 10; ++finger) child.Up(finger);
  child.Wait(1);
  for (int finger = 0; finger < 10; ++finger) {
    EXPECT_NEAR(room.Position(things[finger]).x, spot(finger).x, 0.1F) << things[finger];
  }
}

struct KitchenWithGuests : WithGuests {
  KitchenWithGuests() : WithGuests("Apartment_Kitchen") {}
};

TEST_F(KitchenWithGuests, AChairLetGoBelowTheViewBesideSomeoneCarriedThereComesUpToTheFloor) {
  // Finger 1 keeps holding Maya until after the check, so the chair is let go while someone is
  // being carried beside it.
  child.Down(1, Invite("Maya", 6));
  child.Wait(0.3F);
  child.Move(1, {1.4F, -7.6F});
  child.Down(0, room.Position("Chair") + Vec2(0.5F, 2.7F));
  child.Wait(0.2F);
  child.Move(0, {2.1F, -8.1F});
  child.Wait(0.5F);
  child.Up(0);
  child.Wait(2);
  EXPECT_NEAR(room.Get<core::IEntity>("Chair").Bottom(), room.Hub().Extent().min.y, 0.01F);
  child.Up(1);
}

TEST_F(KitchenWithGuests, APetOrAPersonSetOnTheTableStandsInFrontOfIt) {
  const std::pair<const char*, const char*> guests[] = {
      {"Puppy", "KidsTab"}, {"Kitten", "KidsTab"}, {"Maya", "AdultsTab"}};
  for (const auto& [guest, tab] : guests) {
    child.ScrollTo(22);
    child.Tap("DrawerButton");
    child.Wait(1);
    if (*tab) child.Tap(tab);
    child.Wait(1);
    child.Drag(guest, "KitchenTable");
    child.Tap("DrawerButton");
    child.Wait(1);
    EXPECT_EQ(room.HolderOf(guest), "KitchenTable") << guest;
    // A smaller z is nearer the viewer, so this means the guest is drawn before the table and not
    // behind it.
    EXPECT_LT(room.Find(guest).Position().z, room.Find("KitchenTable").Position().z) << guest;
  }
  child.LeaveAndReturn();
  for (const auto& [guest, tab] : guests) EXPECT_EQ(room.HolderOf(guest), "KitchenTable") << guest;
}

TEST_F(KitchenWithGuests, TheBackArrowFirstClosesTheWindowOfDancesOnEitherSideAndWhileADanceIsOn) {
  for (const float x : {6.0F, 19.0F}) {
    Invite("Maya", x);
    child.Wait(1);
    child.Tap("Maya");
    child.Wait(0.5F);
    ASSERT_TRUE(characters::AnimationSelector::IsVisible());
    child.Tap("Tabs/Dance");
    child.Tap("dance_2");
    child.Wait(0.5F);
    child.Tap("GameManager/Canvas/Back");
    EXPECT_FALSE(characters::AnimationSelector::IsVisible()) << x;
    EXPECT_EQ(room.Name(), "Apartment_Kitchen");
    // Puts Maya back in the drawer, so the next pass can invite her at the other x.
    child.Drag("Maya", "DrawerButton");
  }
}

// Each visit has its own directory and game, so neither run can see what the other saved. The
// directory is declared first and therefore destroyed last, after the game that uses it. Along
// with the dump goes the next random value: if drawing used up random numbers, the rooms might
// still match, but this value would not.
TEST(KitchenVisit, TheSameTouchesGiveTheSameRoomDrawnOrNot) {
  const auto visit = [](bool drawn) {
    const TemporaryDir dataDir;
    Environment environment = TestEnvironment(dataDir.Path());
    environment.screenSize = {320, 180};
    play::Game game(environment);
    game.Open("Apartment_Kitchen");
    if (drawn) game.draw = [] { Service<Graphics>().DrawUnseen(); };
    play::Child child(game);
    child.Tap("Kettle");
    child.Drag("Bread", "Apple");
    child.Drag("Jar", {18, 3});
    return std::pair(play::Room::Dump().Dump(), Random().Value());
  };
  EXPECT_EQ(visit(true), visit(false));
}

}  // namespace
}  // namespace lumo
