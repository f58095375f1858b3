/*
 * Plays the airport terminal's photo booth, scanner counter and small table through a child's
 * fingers, and checks what the room then shows. A guest is invited, carried to a spot and let go,
 * and time is passed with waits before the curtain's animation, the number of photos or the holder
 * of a thing is read. The booth tests meet in the camera: its photo count decides whether a
 * portrait comes out, so it is set before anyone sits down. Leaving and returning shows what is
 * kept for the next visit.
 */
#include "characters/CharacterBehaviour.h"
#include "objects/library/photos/IOCamera.h"
#include "objects/transport/terminal/Booth.h"
#include "rooms/Guests.h"

namespace lumo::terminal {
namespace {

struct PhotoCorner : WithGuests {
  PhotoCorner() : WithGuests("Airport_Terminal") {}

  std::string Curtain() { return Playing("PhotoBooth/Curtain"); }
  library::IOCamera& Lens() { return room.Get<library::IOCamera>("BoothCamera"); }
  // Two units above the booth's own position. Letting a guest go here seats them in the booth.
  Vec2 OnStool() { return room.Position("PhotoBooth") + Vec2(0, 2); }
};

TEST_F(PhotoCorner, WhoeverSitsInTheBoothHasTheCurtainDrawnAndAPortraitComesOut) {
  characters::CharacterBehaviour& arlo = Invite("Arlo", 110, "KidsTab");
  ASSERT_EQ(Curtain(), "OpenAnimation");
  ASSERT_EQ(room.Count("Photo"), 0);
  child.PickUp(arlo);
  child.CarryTo(OnStool());
  child.LetGo();
  EXPECT_TRUE(room.IsIn("Arlo", "PhotoBooth"));
  EXPECT_EQ(Curtain(), "CloseAnimation");
  EXPECT_TRUE(Lens().isChildCharacter) << "a child is framed closer";
  child.Wait(4);
  EXPECT_EQ(room.Count("Photo"), 1);
  EXPECT_EQ(Curtain(), "OpenAnimation") << "it opens once the photo is out";
  // Arlo is not taken out before the child leaves, and the count goes from 1 to 2 on the return:
  // the first photo is kept and another is added.
  const int photos = 1;
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Photo"), photos + 1);
}

TEST_F(PhotoCorner, WithNoPhotoLeftTheCurtainOpensAgainAndSomebodyAgainstTheBackWallStandsStill) {
  // Set before Arlo is let go on the stool, so that the booth finds nothing to print when he sits
  // down.
  Lens().photoCount = 0;
  characters::CharacterBehaviour& arlo = Invite("Arlo", 110, "KidsTab");
  child.PickUp(arlo);
  child.CarryTo(OnStool());
  child.Up(0);
  std::vector<std::string> seen;
  for (int frame = 0; frame < 90; ++frame) {
    // Notes the curtain's animation only when it differs from the last one noted, so 90 frames, a
    // second and a half, shrink to the order of changes. It is read before the wait, so the state
    // right after the release is seen too.
    if (seen.empty() || seen.back() != Curtain()) seen.push_back(Curtain());
    child.Wait(1.0F / 60);
  }
  EXPECT_THAT(seen, testing::ElementsAre("OpenAnimation", "CloseAnimation", "OpenAnimation"))
      << "nothing to wait for, so the sitter is not shut in";
  EXPECT_EQ(room.Count("Photo"), 0);

  // The stool is taken: whoever comes next is let go against the back wall.
  characters::CharacterBehaviour& elena = Invite("Elena", 104, "AdultsTab");
  // One and a half units above the stool, while Arlo still sits on it.
  child.Drag(elena, OnStool() + Vec2(0, 1.5F));
  child.Wait(0.5F);
  EXPECT_EQ(Playing("Elena"), "NoAnim");
}

TEST_F(PhotoCorner, TheScannerScansEachOneWhoComesToStandOnItsCounter) {
  characters::CharacterBehaviour& arlo = Invite("Arlo", 110, "KidsTab");
  const Vec2 counter = room.Position("ScannerCounter") + Vec2(0, 3.8F);
  for (const int times : {1, 2}) {
    child.Drag(arlo, counter);
    child.Wait(1.5F);
    ASSERT_TRUE(room.IsIn("Arlo", "ScannerCounter")) << times;
    // The sound is counted from the start of the room, so it must be heard once after the first
    // visit to the counter and twice after the second. Arlo is set down on the floor in between,
    // which makes the second drag a new arrival.
    EXPECT_EQ(room.TimesHeard("mixer"), times);
    EXPECT_EQ(Playing("ScannerCounter/Scanner"), "anim1");
    child.Drag(arlo, {106, -6.5F});
    child.Wait(0.5F);
  }
}

TEST_F(PhotoCorner, TheSmallTableHoldsOneThingAndIsFreeAgainOnceItIsTakenOff) {
  ASSERT_TRUE(room.IsIn("BoothTeddy", "SmallTable"));
  child.Drag("BoothTeddy", {104, -6.8F});
  child.Wait(0.5F);
  EXPECT_FALSE(room.Get<IOSmallTable>("SmallTable").IsOccupied());
  child.Drag("Briefcase", room.Position("SmallTable") + Vec2(0, 2.6F));
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("Briefcase", "SmallTable")) << "the seat was freed";
  // Carried about, it takes what it holds along, and both are there once next time.
  child.Drag("SmallTable", room.Position("SmallTable") + Vec2(-3, 0));
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Briefcase", "SmallTable")) << "it rides along";
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Briefcase"), 1);
  EXPECT_TRUE(room.IsIn("Briefcase", "SmallTable"))
      << room.Find("Briefcase").Parent()->Name() << " " << room.Position("Briefcase").x << " "
      << room.Position("Briefcase").y << " table " << room.Position("SmallTable").x << " "
      << room.Position("SmallTable").y;
  // The teddy was left on the floor. Coming back must not put another one on the table where it
  // stood at first.
  EXPECT_EQ(room.Count("BoothTeddy"), 1);
}

}  // namespace
}  // namespace lumo::terminal
