/*
 * Plays the Office_Desks room through a simulated child and checks its machines: printers, a note
 * pad, a slide, a folder and a copier. Much rests on timing, as a test acts before, during or
 * after a machine's run and then waits long enough for the run to end. Counts are often compared
 * with one taken at the start, because the room may already hold such things. The copier tests
 * share a fixture built on the plain office one, which adds the lid's state and fresh piles of
 * paper.
 */
#include "core/entities/IOSimpleTap.h"
#include "engine/render/Renderer.h"
#include "objects/library/photos/Blur.h"
#include "play/Watchman.h"
#include "rooms/Guests.h"

namespace lumo::library {
namespace {

struct Office : WithGuests {
  Office() : WithGuests("Office_Desks") {}

  // Counts the three kinds of note together, so it does not matter which kind the pad hands out.
  int Notes() { return room.Count("SmileNote") + room.Count("HeartNote") + room.Count("TickNote"); }
};

TEST_F(Office, ThePrinterTakesItsTimeAndPrintsAgainOnlyWhenTheSheetIsTaken) {
  // Each round taps twice at once, then a third time when the sheet should be out but not yet
  // taken. All three must give one sheet. In round 1 the count goes from 0 to 1, and in round 2,
  // with the first sheet dragged away, from 1 to 2.
  for (int sheets = 1; sheets <= 2; ++sheets) {
    child.Tap("Printer");
    child.Tap("Printer");
    EXPECT_EQ(room.Count("Printout"), sheets - 1);
    child.Wait(2.5F);
    child.Tap("Printer");
    child.Wait(2.5F);
    ASSERT_EQ(room.Count("Printout"), sheets);
    // Puts the sheets at x 31 and 34, clear of the tray and of each other.
    child.Drag("Tray/Printout", {28.0F + 3 * sheets, -6.5F});
  }
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Printout"), 2);
}

TEST_F(Office, TheNotePadGivesEightNotesAVisit) {
  const int before = Notes();
  // Nine pulls for eight notes: the ninth must give nothing. Each pull scrolls back to the pad
  // first and ends one unit further right than the last.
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
  // One more after the return shows both that the eight were kept and that the pad gives again on
  // a new visit.
  EXPECT_EQ(Notes(), before + 9);
}

TEST_F(Office, TheSlideGoesOutOfFocusOnlySoFar) {
  for (int tap = 0; tap < 6; ++tap) child.Tap("Softer");
  // One tap back from the limit. If the extra taps had been stored up beyond it, the blur would
  // not be at -1.5 now.
  child.Tap("Sharper");
  EXPECT_FLOAT_EQ(room.Get<Renderer>("Slide").material.blur, -1.5F);

  std::set<float> starts;
  // The start is drawn anew each round. The set drops repeats and sorts, so the check below
  // demands exactly these four values. With even odds, 400 draws practically never miss one.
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
  // Compares the sideways place alone, so a change of height on return does not fail the test.
  EXPECT_NEAR(room.Position("Briefcase").x, left.x, 0.05F);
}

// The copier

struct OfficeCopier : Office {
  // 0 is open and 1 is shut. The copier also changes this by itself while it works, so a test can
  // read from it how far a copy has come.
  int LidState() { return room.Get<core::IOSimpleTap>("Lid").currentState; }

  /// A pile of paper on the floor beside the copier, ready to be carried to it.
  Node& NewPile(float dx = 0) {
    // Three units left of the copier, at floor height. `dx` moves a further pile aside, so that
    // two do not lie on the same spot.
    return room.Spawn("common/PaperPile", Vec2(room.Position("Copier").x - 3 + dx, -6.5F));
  }
};

TEST_F(OfficeCopier, APileOnTheShutLidIsCopiedOnceAndTheCopyComesOutFree) {
  // Open, it takes nothing.
  child.Tap("Lid");
  ASSERT_EQ(LidState(), 0);
  Node& first = NewPile();
  child.Drag(first, "Lid");
  child.Wait(1);
  EXPECT_EQ(room.Count("Photocopy"), 0);
  EXPECT_LT(first.Position().y, -4) << "refused, it fell to the floor";
  child.Tap("Lid");
  ASSERT_EQ(LidState(), 1);

  const int piles = room.Count("PaperPile");
  child.Drag(first, "Lid");
  child.Wait(0.5F);
  // A second pile while it works is refused, and stays the child's.
  Node& second = NewPile(-1.5F);
  child.Drag(second, "Lid");
  // Counted from the first pile's drop, the copy is there and the lid open at 2 seconds, the
  // copier still holds the copy at 4, and by 9.5 it has let go and shut the lid.
  child.Wait(1.5F);
  EXPECT_EQ(room.Count("Photocopy"), 1);
  EXPECT_EQ(LidState(), 0);
  child.Wait(2);
  EXPECT_EQ(room.Count("PaperPile"), piles - 1) << "the first pile is used up, the second is not";
  EXPECT_EQ(room.HolderOf("Photocopy"), "Copier");
  child.Wait(5.5F);
  EXPECT_FALSE(room.IsIn("Photocopy", "Copier"));
  EXPECT_EQ(LidState(), 1);

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Photocopy"), 1);
  EXPECT_EQ(room.Count("PaperPile"), piles - 1);
}

TEST_F(OfficeCopier, APileTakenBackIsKeptAndACopyTakenEarlyIsNotPulledBack) {
  const int piles = room.Count("PaperPile");
  Node& pile = NewPile();
  child.Drag(pile, "Lid");
  child.Wait(1.5F);
  ASSERT_EQ(LidState(), 0);
  // The paths pick out the pile on the glass and the copy in the tray, not others of the same name
  // elsewhere in the room.
  child.Drag("Glass/PaperPile", {room.Position("Copier").x - 4, -6.5F});
  child.Drag("OutTray/Photocopy", {room.Position("Copier").x + 4, -6.5F});
  const Vec2 left = room.Position("Photocopy");
  // Long enough for the copier to finish its run with both already taken. It must then neither use
  // up the pile nor fetch the copy back.
  child.Wait(8);
  EXPECT_EQ(room.Count("PaperPile"), piles + 1);
  EXPECT_NEAR(room.Position("Photocopy").x, left.x, 0.05F);
  EXPECT_EQ(LidState(), 1);
}

// Left halfway, the copier finishes on return: the copy is there once, and the pile is used up.
TEST_F(OfficeCopier, LeftWhileItCopiesTheCopyIsThereOnceOnReturn) {
  const int piles = room.Count("PaperPile");
  Node& early = NewPile();
  child.Drag(early, "Lid");
  // Too early for a copy to have been made, so the copier has just the pile to start from on
  // return.
  child.Wait(0.3F);
  child.LeaveAndReturn();
  child.Wait(9);
  EXPECT_EQ(room.Count("Photocopy"), 1) << "the pile left in the copier is copied on return";
  EXPECT_EQ(room.Count("PaperPile"), piles);

  Node& late = NewPile();
  child.Drag(late, "Lid");
  // This time the copy already exists when the child leaves. With the one from before, the total
  // must be 2, and a copy made again on return would give 3.
  child.Wait(2);
  child.LeaveAndReturn();
  child.Wait(7);
  EXPECT_EQ(room.Count("Photocopy"), 2);
  EXPECT_FALSE(room.IsIn("Photocopy#2", "Copier"));
  EXPECT_FALSE(room.IsIn("Photocopy", "Copier"));
  EXPECT_EQ(room.Count("PaperPile"), piles);
  EXPECT_EQ(LidState(), 1);
  // A second full run's worth of waiting, to catch a copy that would come out late.
  child.Wait(9);
  EXPECT_EQ(room.Count("Photocopy"), 2);
}

// Left once the copy is made, the room comes back as it was left, pile and copy both, and the copier finishes from
// there: the pile is used up and one copy comes out.
TEST_F(OfficeCopier, LeftAfterTheCopyIsMadeThePileComesBackAndIsCopiedOnce) {
  play::Watchman watchman{game};
  const int piles = room.Count("PaperPile");
  child.Drag(NewPile(), "Lid");
  child.Wait(1.5F);
  ASSERT_EQ(room.Count("Photocopy"), 1);
  EXPECT_NO_THROW(child.LeaveAndReturn()) << "the pile is not used up before the room is back";
  child.Wait(9);
  EXPECT_EQ(room.Count("PaperPile"), piles);
  EXPECT_EQ(room.Count("Photocopy"), 1);
  EXPECT_FALSE(room.IsIn("Photocopy", "Copier"));
  EXPECT_EQ(LidState(), 1);
}

TEST_F(Office, EachTapSlidesALetterDownAndOneTakenOnTheWayStaysWhereItWasPut) {
  for (int tap = 0; tap < 3; ++tap) {
    child.Tap("DeskPrinter");
    child.Wait(0.2F);
  }
  ASSERT_EQ(room.Count("Letter"), 3);
  // Search::All finds the lamp even when it is switched off, as the later check needs.
  EXPECT_TRUE(room.Find("LampOn", Search::All).IsActive());
  child.Drag("Letter#3", {room.Position("DeskPrinter").x + 3, -6.5F});
  const Vec2 put = room.Position("Letter#3");
  child.Wait(3);
  const float end = room.Position("SheetEnd").y;
  int slid = 0;
  // A letter counts if it is still in the printer and within 0.15 of the end of the slide. The one
  // taken out fails the first test, which leaves 2 of 3.
  for (const char* name : {"Letter", "Letter#2", "Letter#3"}) {
    if (room.IsIn(name, "DeskPrinter") && std::abs(room.Position(name).y - end) < 0.15F) ++slid;
  }
  EXPECT_EQ(slid, 2);
  child.Wait(4.5F);
  EXPECT_FALSE(room.Find("LampOn", Search::All).IsActive());
  EXPECT_FALSE(room.IsIn("Letter#3", "DeskPrinter"));
  EXPECT_NEAR(room.Position("Letter#3").x, put.x, 0.05F);

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Letter"), 3);
}

TEST_F(Office, TheFolderTakesBackOnlyThePapersStillInIt) {
  child.Tap("Folder");
  ASSERT_EQ(room.Count("FolderPaper"), 2);
  child.Drag("FolderPaper", {room.Position("Folder").x + 3, -6.5F});
  // Closing takes back the one paper still inside and leaves the one outside, so 1 remains.
  // Opening again brings two fresh ones, 3 in all, and the last closing takes both of those back.
  child.Tap("Folder");
  EXPECT_EQ(room.Count("FolderPaper"), 1);
  child.Tap("Folder");
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("FolderPaper"), 3);
  child.Tap("Folder");
  EXPECT_EQ(room.Count("FolderPaper"), 1);
}

TEST_F(Office, APenStandsUpInItsCupAndLiesDownElsewhere) {
  child.Drag("Pen", "PenCup");
  child.Wait(1);
  ASSERT_EQ(room.HolderOf("Pen"), "PenCup");
  EXPECT_NEAR(room.Find("Pen").Angle(), 0, 1);
  child.Drag("Pen", {room.Position("PenCup").x + 3, -6.5F});
  child.Wait(1);
  // The pen may lie to either side, so 90 and -90 are both right.
  EXPECT_NEAR(std::abs(room.Find("Pen").Angle()), 90, 1);
  child.LeaveAndReturn();
  EXPECT_NEAR(std::abs(room.Find("Pen").Angle()), 90, 1);
}

TEST_F(Office, ThePhotoPrinterDropsItsPhotoAtItsFootAndWaitsForItToBeTaken) {
  // It comes out a little nearer than its tray, and stays at that depth as it drops.
  const float depth = room.Find("PhotoPrinter").Position().z - 0.2F;
  child.Tap("PhotoPrinter");
  child.Wait(2.5F);
  ASSERT_EQ(room.Count("PhotoCard"), 1);
  EXPECT_NEAR(room.Find("PhotoCard").Position().z, depth - 1, 0.01F);
  EXPECT_LT(room.Position("PhotoCard").y, room.Position("PhotoPrinter").y + 0.3F);
  // The first photo has not been taken yet, so this tap must print nothing. After the photo is
  // dragged away, the same tap gives the second.
  child.Tap("PhotoPrinter");
  child.Wait(2.5F);
  EXPECT_EQ(room.Count("PhotoCard"), 1);
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("PhotoCard"), 1);
  child.Drag("PhotoCard", {room.Position("PhotoPrinter").x + 3, -6.5F});
  child.Tap("PhotoPrinter");
  child.Wait(2.5F);
  EXPECT_EQ(room.Count("PhotoCard"), 2);
}

}  // namespace
}  // namespace lumo::library
