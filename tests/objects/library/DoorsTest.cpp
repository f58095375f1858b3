/*
 * Works the doors, boxes and other opening things of the kitchen and bedroom, and checks that what
 * they shut in is out of reach, kept across a reload and given back on opening. Most tests repeat
 * their taps over several rounds, with a visit elsewhere in between, so that a restored door is
 * worked as well as a fresh one. Several of these things start open, so the first tap shuts them.
 */
#include "engine/physics/Collider.h"
#include "objects/library/doors/IOAnimatedDoor.h"
#include "objects/library/doors/IOAnimatedTap.h"
#include "objects/library/doors/IOCupboardDoor.h"
#include "support/GameTest.h"

namespace lumo::library {
namespace {

struct Doors : GameTest {
  /// Taps, and waits for the swing.
  void Work(const play::At& door) {
    child.Tap(door);
    child.Wait(0.6F);
  }

  // Looks the object up among those that can be touched, because a thing shut in may still exist
  // in the room and have a holder.
  static bool IsReachable(std::string_view name) {
    return std::ranges::count(play::Room::Touchables(), play::Room::Find(name).Get<core::IObject>()) > 0;
  }
};

TEST_F(Doors, WhatIsShutInIsOutOfReachAndStillThereNextTime) {
  game.Open("Apartment_Kitchen");
  child.Drag("Apple", "Fridge/Shelf2");
  for (int round = 0; round < 2; ++round) {
    Work("Fridge/Door");
    EXPECT_FALSE(IsReachable("Apple"));
    child.LeaveAndReturn();
    EXPECT_EQ(room.HolderOf("Apple"), "Fridge");
    EXPECT_FALSE(IsReachable("Apple"));
    Work("Fridge/Door");
    EXPECT_TRUE(IsReachable("Apple"));
  }
  EXPECT_GT(room.TimesHeard("fridge open"), 0);
  EXPECT_GT(room.TimesHeard("fridge close"), 0);
}

TEST_F(Doors, AClosedDoorLetsNothingInAndMayStopWhatFalls) {
  game.Open("Apartment_Kitchen");
  child.Drag("Apple", {31.8F, -2.8F});
  EXPECT_EQ(room.HolderOf("Apple"), "");

  auto& door = room.Get<IOAnimatedDoor>("Dresser/Door");
  // The drop is repeated with the door's collider switched on: the apple now comes to rest level
  // with the door's lower edge instead of passing it.
  door.obstructHandle = true;
  door.MainCollider().SetEnabled(true);
  child.Drag("Apple", {31.8F, -2.8F});
  const auto& apple = room.Get<core::IObject>("Apple");
  EXPECT_NEAR(apple.Bottom(), door.Bottom(), 0.01F);
  EXPECT_LT(apple.Position().z, door.Position().z);
}

TEST_F(Doors, ADoorShutBeforeItWasOpenNeverGivesWay) {
  game.Open("Apartment_Kitchen");
  auto& door = room.Get<IOAnimatedDoor>("Dresser/Door");
  // Work waits 0.6 seconds, so with a swing of two seconds the second tap comes while the door is
  // still opening. The cupcake must be out of reach after either tap.
  door.openDuration = 2;
  door.closeDuration = 2;
  for (int tap = 0; tap < 2; ++tap) {
    Work(door);
    EXPECT_FALSE(IsReachable("Cupcake"));
  }
}

TEST_F(Doors, TheSnackBoxIsCarriedWithItsSnackAndStaysShutInABasket) {
  game.Open("Apartment_Kitchen");
  Work("SnackBox");
  child.Drag("Orange", "SnackBox/Inside");
  ASSERT_TRUE(room.IsIn("Orange", "SnackBox"));
  room.Spawn("common/Basket", {35, -7});
  child.Drag({40.4F, -0.9F}, "Basket");
  ASSERT_EQ(room.HolderOf("SnackBox"), "Basket");
  // A tap on the box while it is in the basket must not leave it open; its state is read after the
  // reload, together with the orange inside.
  Work("SnackBox");
  child.LeaveAndReturn();
  EXPECT_EQ(room.Get<IOAnimatedTap>("SnackBox").currentState, kClosed);
  EXPECT_TRUE(room.IsIn("Orange", "SnackBox"));
  EXPECT_FALSE(IsReachable("Orange"));
}

TEST_F(Doors, TheWardrobeLooksAsItWasLeftAndKeepsItsClothes) {
  game.Open("Apartment_Bedroom");
  for (const bool isOpen : {false, true, false, true}) {
    Work("Wardrobe/Doors");
    // The first pass looks straight after the tap and the second after a return. Leaving once more
    // at the end means that the next tap also meets a restored door.
    for (int visit = 0; visit < 2; ++visit) {
      EXPECT_EQ(room.Get<IOCupboardDoor>("Wardrobe/Doors").isDoorOpen, isOpen);
      EXPECT_EQ(room.Has("Doors/Opening"), isOpen);
      EXPECT_NE(room.Has("Doors/Closing"), isOpen);
      // Counts instead of asking whether they are there, so that a second pair made by a reload
      // would be noticed.
      EXPECT_EQ(room.Count("Wardrobe/Inside/Upper/Pyjamas"), isOpen ? 1 : 0);
      child.LeaveAndReturn();
    }
  }
}

TEST_F(Doors, TheNightstandKeepsWhatIsShutIntoIt) {
  game.Open("Apartment_Bedroom");
  // Taken before the nightstand is shut, since the cookie cannot be found in the room while it is.
  const Vec2 place = room.Position("Cookie");
  Work({12.2F, -3});
  child.LeaveAndReturn();
  EXPECT_FALSE(room.Has("Cookie"));
  EXPECT_EQ(room.HolderOf("AlarmClock"), "Nightstand");
  Work("Nightstand");
  EXPECT_THAT(room.Position("Cookie"), IsNear(place));
  EXPECT_TRUE(IsReachable("Cookie"));
}

TEST_F(Doors, TheBedroomsSurprisesComeOutEveryTime) {
  game.Open("Apartment_Bedroom");
  int curtainTaps = 0;
  room.Get<IOCurtain>("Curtain").OnStateChaned.Add(room.Find("Curtain"), [&] { ++curtainTaps; });
  for (int round = 0; round < 2; ++round) {
    Work("MonsterHatch");
    EXPECT_GT(room.Find("Monster").LocalScale().x, 1);
    // With the 0.6 seconds in Work this makes 2.1, by which time the monster has shrunk to nothing
    // and the hatch can be tried again in the second round.
    child.Wait(1.5F);
    EXPECT_EQ(room.Find("Monster").LocalScale().x, 0);

    for (const bool isOut : {true, false}) {
      Work("JackInTheBox");
      EXPECT_EQ(room.Has("Jack"), isOut);
      Work("Curtain");
      // The first tap on the curtain hides the owl and the second uncovers it, so reachability is
      // the opposite of isOut.
      EXPECT_NE(IsReachable("PlushOwl"), isOut);
    }
  }
  EXPECT_EQ(curtainTaps, 4);
}

}  // namespace
}  // namespace lumo::library
