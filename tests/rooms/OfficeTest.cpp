#include "engine/render/Renderer.h"
#include "objects/library/photos/Blur.h"
#include "rooms/Guests.h"

namespace lumo::library {
namespace {

struct Office : WithGuests {
  Office() : WithGuests("Office_Desks") {}

  int Notes() { return room.Count("SmileNote") + room.Count("HeartNote") + room.Count("TickNote"); }
};

TEST_F(Office, ThePrinterTakesItsTimeAndPrintsAgainOnlyWhenTheSheetIsTaken) {
  for (int sheets = 1; sheets <= 2; ++sheets) {
    child.Tap("Printer");
    child.Tap("Printer");
    EXPECT_EQ(room.Count("Printout"), sheets - 1);
    child.Wait(2.5F);
    child.Tap("Printer");
    child.Wait(2.5F);
    ASSERT_EQ(room.Count("Printout"), sheets);
    child.Drag("Tray/Printout", {28.0F + 3 * sheets, -6.5F});
  }
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Printout"), 2);
}

TEST_F(Office, TheNotePadGivesEightNotesAVisit) {
  const int before = Notes();
  for (int touch = 0; touch < 9; ++touch) {
    child.ScrollTo(room.Position("NotePad").x);
    child.Down(0, "NotePad");
    child.Move(0, {36.0F + touch, 0});
    child.Wait(0.5F);
    child.Up(0);
  }
  EXPECT_EQ(Notes(), before + 8);
  child.LeaveAndReturn();
  child.Drag("NotePad", {40, 0});
  EXPECT_EQ(Notes(), before + 9);
}

TEST_F(Office, TheSlideGoesOutOfFocusOnlySoFar) {
  for (int tap = 0; tap < 6; ++tap) child.Tap("Softer");
  child.Tap("Sharper");
  EXPECT_FLOAT_EQ(room.Get<Renderer>("Slide").material.blur, -1.5F);

  std::set<float> starts;
  for (int round = 0; round < 400; ++round) {
    room.Get<Blur>("Slide").StartGame();
    starts.insert(room.Get<Blur>("Slide").amt);
  }
  EXPECT_THAT(starts, testing::ElementsAre(-2, -1, 0, 1));
}

// Dropped on someone standing at the front, it falls to their feet, a little lower than the floor lets things lie.
TEST_F(Office, WhatFellAtSomeonesFeetIsStillOnTheFloorAfterARelaunch) {
  const characters::CharacterBehaviour& noor = Invite("Noor", 45);
  child.Drag(noor.GetNode(), {45, -7.7F});
  child.Wait(1);
  child.Drag("Briefcase", Vec2(noor.Position()) + Vec2(1.2F, 4.2F));
  child.Wait(1);
  const Vec2 left = room.Position("Briefcase");
  ASSERT_EQ(room.HolderOf("Briefcase"), "");

  child.Relaunch();
  child.Wait(2);
  EXPECT_EQ(room.HolderOf("Briefcase"), "");
  EXPECT_FALSE(room.IsIn("Briefcase", "Noor"));
  EXPECT_NEAR(room.Position("Briefcase").x, left.x, 0.05F);
}

}  // namespace
}  // namespace lumo::library
