// The clinic's check-ups: the beds that rise, watch the heart and tuck in, the thermometers, the lamp, the health
// machine and the eye test.

#include "characters/CharacterBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "objects/care_home/clinic/WardCare.h"
#include "objects/library/doors/IOAnimatedDoor.h"
#include "objects/library/photos/Blur.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

struct WardCheckups : WithGuests {
  WardCheckups() : WithGuests("Clinic_Ward") {}
};

TEST_F(WardCheckups, TheHeightBedClimbsToTheTopOfItsRangeThenComesDownAndClimbsAgain) {
  // Measures the part that moves and carries the guest, not the bed's root.
  const auto height = [this] { return room.Position("HeightBed/Top").y; };
  const float low = height();
  std::vector<float> heights;
  // Twenty taps have to cover the whole climb, the way down and one tap more. A range above 1.5
  // takes at least eight steps of 0.2 each way.
  for (int tap = 0; tap < 20; ++tap) {
    child.Tap("HeightBed");
    heights.push_back(height());
  }
  EXPECT_NEAR(heights[0], low + 0.2F, 0.01F);
  const float high = *std::ranges::max_element(heights);
  EXPECT_GT(high, low + 1.5F);
  const auto top = std::ranges::max_element(heights) - heights.begin();
  for (auto step = 1; step < std::ssize(heights); ++step) {
    const float change = heights[step] - heights[step - 1];
    // Holds at both ends as well: the tap that turns the bed round also moves it a full step.
    EXPECT_NEAR(std::abs(change), 0.2F, 0.01F) << "tap " << step;
    if (step <= top) EXPECT_GT(change, 0) << "climbing, tap " << step;
  }
  EXPECT_LT(heights[top + 1], high) << "at the top it comes down";
  // Searched from the top onwards, because the first climb starts low too and would be found
  // instead. Subtracting heights.begin() gives an index into the whole list.
  const auto bottom = std::ranges::min_element(heights.begin() + top, heights.end()) - heights.begin();
  // Stops here if the taps ran out on the way down, since the check below reads the entry after
  // the lowest.
  ASSERT_LT(bottom + 1, std::ssize(heights));
  // One step plus rounding: the bed may turn a step above where it began.
  EXPECT_NEAR(heights[bottom], low, 0.21F);
  EXPECT_GT(heights[bottom + 1], heights[bottom]) << "and at the bottom it climbs again";

  // Somebody lying on it goes up and down with it; its height starts afresh on return.
  Invite("Ben", 67);
  child.Drag("Ben", "HeightBed/Top");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Ben", "HeightBed"));
  const float lying = room.Position("Ben").y;
  const float before = height();
  child.Tap("HeightBed");
  // Compares the two changes rather than positions, so it holds whether this tap raises or lowers
  // the bed.
  EXPECT_NEAR(room.Position("Ben").y - lying, height() - before, 0.01F);
  child.LeaveAndReturn();
  child.Wait(2);
  EXPECT_NEAR(height(), low, 0.01F);
  EXPECT_EQ(room.Count("HeightBed"), 1);
}

TEST_F(WardCheckups, TheMonitorBeatsOnlyWhileSomebodyLiesInItsBed) {
  // The animation is anim0 while the bed is empty and anim1 while somebody lies in it.
  EXPECT_EQ(Playing("MonitorBed/Monitor"), "anim0");
  Invite("Ben", 56);
  child.Drag("Ben", "MonitorBed/Mattress");
  child.Wait(0.1F);
  EXPECT_EQ(Playing("MonitorBed/Monitor"), "anim1");
  // Leaves time for at least one beep to sound.
  child.Wait(2);
  EXPECT_GT(room.TimesHeard("beep"), 0);
  child.Drag("Ben", {50, -6});
  child.Wait(0.1F);
  EXPECT_EQ(Playing("MonitorBed/Monitor"), "anim0");
}

TEST_F(WardCheckups, TheThermometersReadSomebodyAndRestAway) {
  Invite("Ben", 64);
  const Text& reading = room.Get<Text>("ReadingThermometer/Reading");
  // Repeated because the exact reading is not fixed; each must fall within 95 to 98, and each must
  // drop back to zero afterwards.
  for (int time = 0; time < 3; ++time) {
    child.PickUp("ReadingThermometer");
    child.CarryTo(*room.Find("Ben").FindDeep("Head"));
    child.Wait(0.2F);
    // std::stoi stops at the trailing space, so "97 " gives 97; a text without digits would throw
    // and fail the test.
    const int degrees = std::stoi(reading.text);
    EXPECT_GE(degrees, 95);
    EXPECT_LE(degrees, 98);
    EXPECT_TRUE(reading.text.ends_with(' '));
    // Still held, only moved away from the head, so the reset comes from distance and not from
    // letting go.
    child.CarryTo({58, 4});
    child.Wait(0.2F);
    EXPECT_EQ(reading.text, "0 ");
    child.LetGo();
    child.Wait(1);
  }

  const SpriteRenderer& gun = room.Get<SpriteRenderer>("IrThermometer");
  // A copy, because gun refers to the live renderer, whose sprite changes below.
  const Sprite resting = gun.sprite;
  // The count so far, so that exactly one new beep is asked of this reading, whatever sounded
  // before.
  const int beeps = room.TimesHeard("beep");
  child.PickUp("IrThermometer");
  child.CarryTo(*room.Find("Ben").FindDeep("Head"));
  child.Wait(0.2F);
  EXPECT_NE(gun.sprite, resting);
  EXPECT_EQ(room.TimesHeard("beep"), beeps + 1);
  child.CarryTo({58, 4});
  child.Wait(0.2F);
  EXPECT_EQ(gun.sprite, resting);
  child.LetGo();
}

TEST_F(WardCheckups, TheLampSlidesOnlyWithinItsReachAndStaysWithItsTrack) {
  Node& lamp = room.Find("CheckUpLamp/Lamp");
  // The limits come from the room's own Reach collider, so the test follows if that is resized.
  const Rect reach = room.Find("CheckUpLamp/Reach").Get<Collider>()->Bounds();
  for (const Vec2 to : {Vec2(40, 6), Vec2(80, -7), Vec2(66, 3)}) {
    child.Drag(lamp, to);
    child.Wait(0.5F);
    EXPECT_GE(lamp.Position().x, reach.min.x - 0.01F);
    EXPECT_LE(lamp.Position().x, reach.max.x + 0.01F);
    EXPECT_GE(lamp.Position().y, reach.min.y - 0.01F);
    EXPECT_LE(lamp.Position().y, reach.max.y + 0.01F);
    // Dragging moves the lamp in x and y only; its depth stays put.
    EXPECT_NEAR(lamp.Position().z, -5, 0.01F);
    EXPECT_TRUE(room.IsIn("Lamp", "CheckUpLamp"));
  }
  child.LeaveAndReturn();
  child.Wait(2);
  EXPECT_EQ(room.Count("Lamp"), 1);
  EXPECT_TRUE(room.IsIn("Lamp", "CheckUpLamp"));
}

struct ImagingCheckups : WithGuests {
  ImagingCheckups() : WithGuests("Clinic_Imaging") {}

  // True only when both legs are active, so false means at least one is hidden. The search stays
  // within this person, so another guest's legs cannot be mistaken for theirs.
  bool LegsShown(std::string_view who) {
    Node& someone = room.Find(who);
    return someone.FindDeep("Left_Upperleg_Transform")->IsActive() &&
           someone.FindDeep("Right_Upperleg_Transform")->IsActive();
  }
};

TEST_F(ImagingCheckups, TheTuckInBedTakesOneAndGivesThemBackWholeEvenIfTakenOutAtOnce) {
  Invite("Ben", 57);
  Invite("Amara", 63, "AdultsTab");
  child.Drag("Ben", "TuckBed");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Ben", "TuckBed"));
  // Tucked in, a guest is drawn at three quarters of full size with the legs hidden; both must be
  // undone on leaving.
  EXPECT_NEAR(room.Find("Ben").LocalScale().x, 0.75F, 0.01F);
  EXPECT_FALSE(LegsShown("Ben"));
  EXPECT_TRUE(room.Find("Curved").IsActive());
  child.Drag("Amara", "TuckBed");
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Amara", "TuckBed")) << "one at a time";

  child.Drag("Amara", {64, -6});
  child.Drag("Ben", {53, -6});
  child.Wait(1);
  EXPECT_NEAR(room.Find("Ben").LocalScale().x, 1, 0.01F);
  EXPECT_TRUE(LegsShown("Ben"));
  // Search::All, because the node is expected to be switched off by now.
  EXPECT_FALSE(room.Find("Curved", Search::All).IsActive());

  // Taken out straight after being laid in, they are whole again.
  child.Drag("Amara", "TuckBed");
  child.PickUp("Amara");
  child.CarryTo({64, -6});
  child.LetGo();
  // Gives any change begun by laying her in time to land late, which would leave her small or
  // without legs.
  child.Wait(1);
  EXPECT_TRUE(LegsShown("Amara"));
  EXPECT_NEAR(room.Find("Amara").LocalScale().x, 1, 0.01F);
}

TEST_F(ImagingCheckups, TheHealthMachineOpensAndJumpsItsNeedlesForWhoeverStepsIn) {
  const auto door = [this] { return room.Get<library::IOAnimatedDoor>("Inside/Door").currentState; };
  const auto needle = [this] { return room.Find("NeedleLeft").Rotation(); };
  // Taken while the machine is empty, to compare with once Ben has left.
  const Quat rest = needle();
  Invite("Ben", 52);
  child.Drag("Ben", "HealthMachine/Inside");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Ben", "HealthMachine"));
  EXPECT_EQ(door(), 1);
  // Either needle is enough, so the test does not fail when one of them happens to stay at rest.
  EXPECT_TRUE(room.Find("NeedleLeft").Rotation() != rest || room.Find("NeedleRight").Rotation() != rest);
  Invite("Amara", 57, "AdultsTab");
  child.Drag("Amara", "HealthMachine/Inside");
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Amara", "HealthMachine")) << "one at a time";
  child.Drag("Ben", {60, -6});
  child.Wait(1);
  EXPECT_EQ(door(), 0);
  EXPECT_EQ(needle(), rest);
}

TEST_F(ImagingCheckups, SomebodyLetGoOverTheEyeTestStandsThereAndTheButtonsFocusTheChart) {
  Invite("Ben", 62);
  child.Drag("Ben", "EyeTest/Stand");
  child.Wait(1.5F);
  // Ben was dropped on the Stand area, yet ends at the StandHere mark: he is moved there, not left
  // where the finger let go.
  EXPECT_NEAR(room.Position("Ben").x, room.Position("StandHere").x, 0.05F);
  EXPECT_NEAR(room.Position("Ben").y, room.Position("StandHere").y, 0.05F);
  const library::Blur& blur = room.Get<library::Blur>("EyeTest/Pictures");
  for (const char* button : {"Plus", "Plus", "Minus"}) {
    const float before = blur.amt;
    child.Tap(button);
    // Worked out from the value before each tap, so the starting blur does not matter. Steps are
    // 0.5 and stop at 2 either way: from 1.5, Plus gives 2, a second Plus stays at 2, and Minus
    // returns to 1.5.
    const float expected = std::clamp(before + (std::string_view(button) == "Plus" ? 0.5F : -0.5F), -2.0F, 2.0F);
    EXPECT_NEAR(blur.amt, expected, 0.001F) << button;
  }
  EXPECT_EQ(room.HolderOf("Plus"), "EyeTest") << "a button is never carried off";
}

}  // namespace
}  // namespace lumo
