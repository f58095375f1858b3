/*
 * Plays the station hall as a child would, by taps, drags and leaving, and judges the result by
 * where things end up. Several tests leave or relaunch and then count again, as a thing may be
 * neither lost nor doubled. In the drink tests a tap fills the machine's tray, which must be
 * emptied before another drink comes.
 */
#include "objects/library/photos/IOPhoto.h"
#include "play/Watchman.h"
#include "support/GameTest.h"

namespace lumo::library {
namespace {

struct StationHall : GameTest {
  StationHall() : GameTest("Train_Hall") {}
};

TEST_F(StationHall, TheBoardOverTheWayThroughLeadsToThePlatformAndTheBoardThereLeadsBack) {
  child.GoThrough("WayToThePlatform");
  EXPECT_EQ(room.Name(), "Train_Platform");
  child.GoThrough("WayToTheHall");
  EXPECT_EQ(room.Name(), "Train_Hall");
  // The two trips by the boards must not count as steps to undo: if they did, this would lead to
  // the platform.
  child.Back();
  game.WaitForScene();
  EXPECT_EQ(room.Name(), "Train_Selection") << "the island's screen is still the way out";
}

TEST_F(StationHall, TheVendingMachineDropsTheDrinkOnItsDial) {
  float x = 16;
  for (const char* drink : {"VendedJuice", "Soda", "BubbleTea"}) {
    child.Tap("BlueVendingMachine");
    EXPECT_THAT(room.Touchables(), testing::Not(testing::Contains(Ref(room.Get<core::IObject>(drink)))));
    child.Wait(1);
    // Empties the tray for the next round. x grows before it is used, so the drinks land at 17.5,
    // 19 and 20.5, clear of each other.
    child.Drag(drink, {x += 1.5F, -6.8F});
    EXPECT_EQ(room.HolderOf(drink), "");
    child.Tap("Dial");
  }
}

TEST_F(StationHall, ADrinkLeftInTheTrayIsThereOnceAfterLeavingAndRelaunching) {
  // Adds up all three kinds, so a second drink shows whichever it is.
  const auto drinks = [&] { return room.Count("VendedJuice") + room.Count("Soda") + room.Count("BubbleTea"); };
  child.Tap("BlueVendingMachine");
  child.Wait(1);
  ASSERT_EQ(drinks(), 1);
  ASSERT_EQ(room.HolderOf("VendedJuice"), "BlueVendingMachine");
  for (int visit = 0; visit < 2; ++visit) {
    visit == 0 ? child.LeaveAndReturn() : child.Relaunch();
    ASSERT_EQ(drinks(), 1) << visit;
    EXPECT_EQ(room.HolderOf("VendedJuice"), "BlueVendingMachine") << visit;
    // The tray is still taken, so the machine gives no other.
    child.Tap("BlueVendingMachine");
    child.Wait(1);
    EXPECT_EQ(drinks(), 1) << visit;
  }
  child.Drag("VendedJuice", {17.5F, -6.8F});
  child.Tap("BlueVendingMachine");
  child.Wait(1);
  EXPECT_EQ(drinks(), 2);
}

TEST_F(StationHall, ADrinkLeftInTheMachinesTrayIsThereOnTheNextVisitAndAfterARelaunch) {
  play::Watchman watchman{game};
  child.Tap("BlueVendingMachine");
  child.Wait(1);
  ASSERT_EQ(room.HolderOf("VendedJuice"), "BlueVendingMachine");
  for (const bool relaunch : {false, true}) {
    EXPECT_NO_THROW(relaunch ? child.Relaunch() : child.LeaveAndReturn());
    EXPECT_EQ(room.Count("VendedJuice"), 1);
    // HolderOf gives the machine's name; this looks closer, at the tray node itself.
    EXPECT_TRUE(room.IsIn("VendedJuice", "BlueVendingMachine/Tray"));
  }
}

TEST_F(StationHall, EveryTapOnTheTripodGivesAPhotoWithAFileOfItsOwn) {
  for (int tap = 0; tap < 2; ++tap) {
    child.Tap("TripodCamera");
    child.Wait(2);
  }
  child.LeaveAndReturn();
  // Stops here unless there are two, since #1 and #2 below need both.
  ASSERT_EQ(room.Count("Photo"), 2);
  EXPECT_NE(room.Get<IOPhoto>("Photo#1").photoUrl, room.Get<IOPhoto>("Photo#2").photoUrl);
}

TEST_F(StationHall, APictureStaysOnTheWall) {
  const Vec2 hung = room.Position("PictureFrame");
  child.ScrollTo(hung.x);
  child.Down(0, "PictureFrame");
  child.Move(0, hung - Vec2(0, 4));
  child.Wait(0.5F);
  child.Up(0);
  EXPECT_THAT(room.Position("PictureFrame"), IsNear(hung));
}

}  // namespace
}  // namespace lumo::library
