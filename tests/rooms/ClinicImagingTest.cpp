// The clinic's imaging floor: the X-ray table, the standing X-ray that prints, the light boards, the skeleton stand and
// the sonography probe.

#include "characters/CharacterBehaviour.h"
#include "core/entities/IEBed.h"
#include "objects/care_home/clinic/Imaging.h"
#include "rooms/Guests.h"
#include "shell/SceneBuilder.h"

namespace lumo {
namespace {

struct Imaging : WithGuests {
  Imaging() : WithGuests("Clinic_Imaging") {}

  // Search::All lets the lookup find a switched-off picture too, so a hidden one answers false
  // here.
  bool Shown(std::string_view name) { return room.Find(name, Search::All).IsActive(); }
  // The three kinds are added up because the tests don't care which one a scan prints. Prints
  // already in the room count as well, so compare with a count taken earlier, not with zero.
  int Prints() { return room.Count("ChestPrint") + room.Count("HandPrint") + room.Count("SkullPrint"); }
};

TEST_F(Imaging, TheTableHeadShowsAnAdultsOrAChildsBonesOnlyOverSomebodyLyingThere) {
  Node& head = room.Find("XrayTable/Head");
  // Reads the animator anew at each call, so the same lambda follows the head from OFF to ON.
  const auto playing = [&head] { return std::string(head.Get<Animator>()->CurrentState()); };
  // Nobody on the table: no scan, but the head still switches off when let go.
  child.PickUp(head);
  child.CarryTo({9, 2});
  EXPECT_NE(playing(), "ON");
  child.LetGo();
  child.Wait(0.5F);
  EXPECT_EQ(playing(), "OFF");
  EXPECT_FALSE(Shown("XrayTable/Screen/Bones"));

  Invite("Ben", 11);
  child.Drag("Ben", "XrayTable/Mattress");
  child.Wait(1);
  // Stops the test if Ben isn't lying on the mattress; the bones and the hum below would otherwise
  // fail for a reason unrelated to the head.
  ASSERT_TRUE(room.Get<core::IEBed>("XrayTable/Mattress").IsCharacterPresent());
  const int hums = room.TimesHeard("scan hum");
  child.PickUp(head);
  EXPECT_EQ(playing(), "ON");
  EXPECT_GT(room.TimesHeard("scan hum"), hums);
  // Measured once the head is in hand, so the check below compares the height while held at two
  // places along the rail.
  const float rail = head.Position().y;
  child.CarryTo(*room.Find("Ben").FindDeep("Head"));
  child.Wait(0.5F);
  EXPECT_TRUE(Shown("XrayTable/Screen/Bones/Adult"));
  EXPECT_FALSE(Shown("XrayTable/Screen/Bones/Child"));
  EXPECT_NEAR(head.Position().y, rail, 0.15F) << "it keeps to its rail";
  // The finger goes far past the table, to x 30 and down to y -6, while the head has to stop short
  // of x 15.
  child.CarryTo({30, -6});
  EXPECT_LT(head.Position().x, 15) << "and to its end";
  child.LetGo();
  child.Wait(1);
  EXPECT_FALSE(Shown("XrayTable/Screen/Bones"));
  EXPECT_TRUE(room.IsIn("Head", "XrayTable")) << "let go, it stays on the table";

  // A new-born lies on the table too, and shows a child's bones.
  child.Drag("Ben", {30, -6});
  Invite("Dot", 11, "KidsTab");
  child.Drag("Dot", "XrayTable/Mattress");
  child.Wait(1);
  ASSERT_TRUE(room.Get<core::IEBed>("XrayTable/Mattress").IsCharacterPresent());
  child.PickUp(head);
  child.CarryTo("Dot");
  child.Wait(0.5F);
  EXPECT_TRUE(Shown("XrayTable/Screen/Bones/Child"));
  EXPECT_FALSE(Shown("XrayTable/Screen/Bones/Adult"));
  child.LetGo();

  child.LeaveAndReturn();
  child.Wait(2);
  EXPECT_EQ(room.Count("Head"), 1);
  EXPECT_TRUE(room.IsIn("Head", "XrayTable")) << "back at the start of its rail";
}

TEST_F(Imaging, TheStandingXrayPrintsOnePictureAfterAWholeScanAndNoneIfLeftEarly) {
  // Both baselines are taken before anybody steps in: the scanner moves and the number of prints
  // grows from there.
  const int before = Prints();
  const Vec2 home = room.Position("Scanner");
  Invite("Ben", 25);
  child.Drag("Ben", "Booth");
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("Ben", "StandingXray"));
  EXPECT_LT(room.Position("Scanner").y, home.y - 0.5F) << "the scanner comes down";
  // With the second already waited, Ben has now stood there for about 6.5 seconds, enough for one
  // whole scan. He stays in for five more, so a scan that repeated itself would show as a second
  // print.
  child.Wait(5.5F);
  EXPECT_EQ(Prints(), before + 1);
  child.Wait(5);
  EXPECT_EQ(Prints(), before + 1) << "one print a scan";

  // Stepping out mid-scan sends the scanner home at once, and nothing is printed.
  child.Drag("Ben", {33, -6});
  // Stepping in again begins a new scan, and 1.5 seconds is well short of the 6.5 allowed for a
  // whole one above.
  child.Drag("Ben", "Booth");
  child.Wait(1.5F);
  child.Drag("Ben", {33, -6});
  // No wait comes before this check, so a scanner gliding home slowly would fail it. The eight
  // seconds that follow outlast a whole scan and would bring out a late print.
  EXPECT_NEAR(room.Position("Scanner").y, home.y, 0.01F);
  child.Wait(8);
  EXPECT_EQ(Prints(), before + 1);

  // The print is the child's: there once on return and after a relaunch.
  for (int visit = 0; visit < 2; ++visit) {
    // The first pass leaves the room and returns, the second restarts the game. The relaunch
    // therefore also covers a print that has already been through one return.
    visit == 0 ? child.LeaveAndReturn() : child.Relaunch();
    child.Wait(2);
    EXPECT_EQ(Prints(), before + 1);
  }
}

TEST_F(Imaging, ALightBoardTakesOnePrintAtATimeAndKeepsItOnce) {
  EXPECT_TRUE(room.IsIn("SkullPrint", "LightBoard#2")) << "one comes pinned up";
  // FindAll's index counts from 0 and the name's suffix from 1: [0] is the board called
  // "LightBoard" below, and [1] is "LightBoard#2", where the skull print hangs at the start.
  child.Drag("ChestPrint", *room.FindAll("LightBoard")[0]);
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("ChestPrint", "LightBoard"));
  child.Drag("Torch", *room.FindAll("LightBoard")[0]);
  child.Wait(2);
  EXPECT_FALSE(room.IsIn("Torch", "LightBoard")) << "a torch is no print";
  child.Drag("SkullPrint", *room.FindAll("LightBoard")[0]);
  child.Wait(2);
  EXPECT_FALSE(room.IsIn("SkullPrint", "LightBoard")) << "that board is taken";
  // Refused by the first board, the skull print is pinned to its own again, so that both boards
  // are full when the visits begin.
  child.Drag("SkullPrint", *room.FindAll("LightBoard")[1]);
  child.Wait(1);
  for (int visit = 0; visit < 2; ++visit) {
    visit == 0 ? child.LeaveAndReturn() : child.Relaunch();
    child.Wait(2);
    // Only the first pair names its type. The list takes its element type from that one, and the
    // second pair of braces is converted to it.
    for (const auto& [print, board] : {std::pair{"ChestPrint", "LightBoard"}, {"SkullPrint", "LightBoard#2"}}) {
      EXPECT_EQ(room.Count(print), 1) << print;
      EXPECT_TRUE(room.IsIn(print, board)) << print;
    }
  }
  // Taken down and pinned again, it is still there once.
  child.Drag("ChestPrint", {20, -6});
  child.Drag("ChestPrint", *room.FindAll("LightBoard")[0]);
  // The room is left right after the drop, without a wait, so the print must already count as
  // pinned by then.
  child.LeaveAndReturn();
  child.Wait(2);
  EXPECT_EQ(room.Count("ChestPrint"), 1);
}

TEST_F(Imaging, TheSkeletonDancesForWhoeverStandsOnTheStepAndNothingElse) {
  EXPECT_FALSE(Shown("Display/Skeleton"));
  // A toy goes first, while the step is empty, so that a refusal can't be put down to somebody
  // already standing there.
  child.Drag("ToyRabbit", "Step");
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("ToyRabbit", "SkeletonStand"));
  EXPECT_FALSE(Shown("Display/Skeleton"));

  Invite("Ben", 35);
  child.Drag("Ben", "Step");
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("Ben", "SkeletonStand"));
  EXPECT_TRUE(Shown("Display/Skeleton"));
  EXPECT_EQ(Playing("Skeleton"), "Idle") << "which is its dance";
  child.Drag("Ben", {30, -6});
  child.Wait(0.5F);
  EXPECT_FALSE(Shown("Display/Skeleton"));
}

TEST_F(Imaging, TheProbeShowsABabyOnlyInSomebodyExpectingOneAndGoesBackToItsHolder) {
  Invite("Priya", 42, "AdultsTab");  // she lies down on the couch
  Invite("Ben", 46, "AdultsTab");
  const Vec2 home = room.Position("Probe");
  // The test doesn't make her pregnant but relies on her character's own data. If that changes, it
  // stops here and not at the missing baby picture.
  ASSERT_TRUE(room.Get<characters::CharacterBehaviour>("Priya").isPregnant);
  child.PickUp("Probe");
  child.CarryTo({40, 3.4});
  child.Wait(0.3F);
  EXPECT_TRUE(Shown("Look/Idle"));
  child.CarryTo(*room.Find("Priya").FindDeep("Head"));
  child.Wait(0.3F);
  EXPECT_TRUE(Shown("Look/Baby"));
  EXPECT_FALSE(Shown("Look/Idle"));
  // Between the two people the probe is taken clear of both until the idle picture is back, so
  // what Ben shows can't be left over from Priya.
  child.CarryTo({40, 6});
  child.Wait(0.3F);
  EXPECT_TRUE(Shown("Look/Idle"));
  child.CarryTo(*room.Find("Ben").FindDeep("Head"));
  child.Wait(0.3F);
  EXPECT_TRUE(Shown("Look/Plain"));
  EXPECT_FALSE(Shown("Look/Baby"));
  child.LetGo();
  child.Wait(2);
  // The probe is let go over Ben, away from the cart, so only a return of its own can bring it
  // within 0.05 of where it began.
  EXPECT_NEAR(room.Position("Probe").x, home.x, 0.05F);
  EXPECT_NEAR(room.Position("Probe").y, home.y, 0.05F);
  EXPECT_TRUE(room.IsIn("Probe", "SonographyCart"));
}

TEST_F(Imaging, TheLiftTakesSomebodyToTheImagingFloorAndBack) {
  Invite("Ben", 52);
  child.Tap("Lift");
  child.Wait(2);
  child.Drag("Ben", "Lift");
  for (const char* floor : {"WardButton", "ImagingButton"}) {
    child.Tap(floor);
    // The departure is awaited before the arrival. Straight after the tap the old room may still
    // be standing with no load begun, and waiting only for a scene could then end too early.
    game.WaitUntil(shell::SceneBuilder::IsSceneLoading, "the departure", 10);
    game.WaitForScene();
    child.Wait(4);
    // One Ben, neither left behind on the other floor nor there twice, after the ride out and
    // again after the ride back.
    EXPECT_EQ(room.Count("Ben"), 1) << floor;
  }
  EXPECT_EQ(room.Name(), "Clinic_Imaging");
}

}  // namespace
}  // namespace lumo
