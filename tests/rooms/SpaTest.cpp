// The spa: a shower that answers whoever stands under it, curtains round the treatment bed, things for the face, a
// fountain of many colours and a shell that keeps a secret.

#include <ranges>

#include "characters/CharacterBehaviour.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

struct Spa : WithGuests {
  Spa() : WithGuests("Spa_Treatments") {}

  // The mood is the name of the animator's state, so a pose is checked by name, such as happy_pose
  // under the shower or Sitting in the bath.
  std::string Mood(std::string_view name) {
    return std::string(room.Get<characters::CharacterBehaviour>(name).animator->CurrentState());
  }
};

TEST_F(Spa, TheShowerRunsWhileSomebodyStandsUnderItAndStopsWhenTheyStepOut) {
  Invite("Lena", 13);
  // The water, the sound and her pose must agree: all three on while the shower runs, and all
  // three off otherwise.
  const auto expectRunning = [&](bool running) {
    EXPECT_EQ(room.Find("ShowerStall").Find("Water")->IsActive(), running);
    EXPECT_EQ(Service<Audio>().IsPlaying("shower"), running);
    EXPECT_EQ(Mood("Lena") == "happy_pose", running);
  };
  expectRunning(false);
  // The second turn shows that a stopped shower starts again. It also leaves the room while the
  // water runs, so all three signs must come back with her.
  for (int shower = 1; shower <= 2; ++shower) {
    child.Drag("Lena", "Tray");
    child.Wait(1);
    ASSERT_TRUE(room.IsIn("Lena", "Tray"));
    expectRunning(true);
    if (shower == 2) {
      child.LeaveAndReturn();
      ASSERT_TRUE(room.IsIn("Lena", "Tray"));
      expectRunning(true);
    }
    child.Drag("Lena", {7, -6.5F});
    child.Wait(1);
    expectRunning(false);
  }
}

TEST_F(Spa, TheShowerRunsOnForWhoeverIsStillUnderIt) {
  Invite("Lena", 13);
  Invite("Yuki", 14, "KidsTab");
  child.Drag("Lena", "Tray");
  child.Drag("Yuki", "Tray");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Yuki", "Tray"));
  // One of two bathers steps out. A shower that stopped at any departure would fail here, and the
  // moods must part: Lena's ends while Yuki's goes on.
  child.Drag("Lena", {7, -6.5F});
  child.Wait(1);
  EXPECT_TRUE(room.Find("ShowerStall").Find("Water")->IsActive());
  EXPECT_TRUE(Service<Audio>().IsPlaying("shower"));
  EXPECT_EQ(Mood("Lena"), "Idle");
  EXPECT_EQ(Mood("Yuki"), "happy_pose");
}

TEST_F(Spa, TheCurtainsAndWhoeverLiesBehindThemStayAsTheyWereLeft) {
  Invite("Lena", 27);
  child.Drag("Lena", "Mattress");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Lena", "Mattress"));
  // Each round closes the curtains (anim0) and then opens them (anim1), with a return to the room
  // after each tap, so both states have to survive it.
  for (int round = 1; round <= 2; ++round) {
    child.Tap("Curtain");
    child.Wait(1);
    EXPECT_EQ(Playing("Curtain"), "anim0");
    child.LeaveAndReturn();
    EXPECT_EQ(Playing("Curtain"), "anim0");
    EXPECT_TRUE(room.IsIn("Lena", "Mattress"));
    EXPECT_THAT(Mood("Lena"), testing::StartsWith("sleep"));
    EXPECT_FALSE(IsInReach("Lena")) << "the closed curtains keep her in";

    child.Tap("Curtain");
    child.Wait(1);
    EXPECT_EQ(Playing("Curtain"), "anim1");
    EXPECT_TRUE(room.IsIn("Lena", "Mattress"));
    child.LeaveAndReturn();
    EXPECT_EQ(Playing("Curtain"), "anim1");
    EXPECT_TRUE(room.IsIn("Lena", "Mattress"));
    EXPECT_TRUE(IsInReach("Lena"));
  }
}

TEST_F(Spa, FaceSheetsAndCucumberSlicesGoOnAFaceAndComeOffAgain) {
  Invite("Lena", 44);
  child.Drag("Lena", "Lounger");
  child.Wait(1);
  child.Drag("CucumberBowl", "Lena");
  child.Wait(0.5F);
  EXPECT_TRUE(room.IsIn("CucumberEyes", "Lena")) << "a finger pulls the slices out of the bowl";
  for (const char* treatment : {"FaceSheet", "CucumberEyes"}) {
    // The slices are already on her face when their turn comes, but the sheet has not been put
    // there yet. The second round makes sure that each comes off after a drag onto her.
    for (int round = 1; round <= 2; ++round) {
      child.Drag(treatment, {45, -6});
      child.Wait(0.5F);
      EXPECT_FALSE(room.IsIn(treatment, "Lena")) << treatment;
      child.Drag(treatment, "Lena");
      child.Wait(0.5F);
      EXPECT_TRUE(room.IsIn(treatment, "Lena")) << treatment;
    }
  }
  child.Drag("SheetBox", {45, -6});
  child.Wait(0.5F);
  // One sheet is on her face, and the box has given another.
  EXPECT_EQ(room.Count("FaceSheet"), 2);
}

TEST_F(Spa, TheFountainTakesANewColourAtEachTapWhileItRuns) {
  const auto colour = [&] { return room.Get<SpriteRenderer>("Jets").color; };
  const std::vector<std::string> states{"anim2", "anim0", "anim1", "anim2", "anim0"};
  Color before = colour();
  for (const std::string& state : states) {
    // The state is read before the tap, because the colour depends on the state that is left, not
    // the one that is entered. The second tap, from anim2 to anim0, must change it; the third,
    // from anim0 to anim1, must not.
    const bool wasRunning = Playing("ColorFountain") != "anim0";
    child.Tap("ColorFountain");
    child.Wait(0.5F);
    EXPECT_EQ(Playing("ColorFountain"), state);
    EXPECT_EQ(colour() != before, wasRunning) << "after tapping into " << state;
    before = colour();
  }
  // Five taps give at least five chimes, so the tap that starts the fountain chimes too, though it
  // keeps the colour.
  EXPECT_GE(room.TimesHeard("water color change chime"), 5);
}

TEST_F(Spa, TheShellHidesPearlsUntilItIsOpened) {
  EXPECT_FALSE(IsInReach("ShellPearls"));
  for (int round = 1; round <= 2; ++round) {
    child.Tap("Lid");
    child.Wait(1);
    EXPECT_EQ(Playing("Lid"), "anim1");
    EXPECT_EQ(room.HolderOf("ShellPearls"), "Clam");
    EXPECT_TRUE(IsInReach("ShellPearls"));
    child.Tap("Lid");
    child.Wait(1);
    EXPECT_FALSE(IsInReach("ShellPearls"));
  }
  // The last round left the shell closed, so it is opened again to bring the pearls within reach.
  child.Tap("Lid");
  child.Wait(1);
  Invite("Lena", 39);
  child.Drag("ShellPearls", "Lena");
  EXPECT_TRUE(room.IsIn("ShellPearls", "Lena"));
}

TEST_F(Spa, TheBubbleMachineBlowsBubblesThatPopAtATouch) {
  for (int round = 1; round <= 2; ++round) {
    child.Tap("BubbleMachine");
    child.Wait(2);
    ASSERT_GT(room.Count("SoapBubble"), 0);
    const int heard = room.TimesHeard("pop");
    child.Tap(room.Find("SoapBubble"));
    EXPECT_GT(room.TimesHeard("pop"), heard);
    child.Tap("BubbleMachine");
    // After the machine is tapped off, the bubbles still about get 16 seconds to go. None may be
    // left, so the next round counts only new ones.
    child.Wait(16);
    EXPECT_EQ(room.Count("SoapBubble"), 0);
  }
}

TEST_F(Spa, SomebodyInTheBathSitsThereOnTheNextVisit) {
  Invite("Lena", 17);
  child.Drag("Lena", "BubbleBath");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Lena", "BubbleBath"));
  child.LeaveAndReturn();
  EXPECT_TRUE(room.IsIn("Lena", "BubbleBath"));
  // Her place alone is not enough: the sitting pose must be restored with it.
  EXPECT_EQ(Mood("Lena"), "Sitting");
}

}  // namespace
}  // namespace lumo
