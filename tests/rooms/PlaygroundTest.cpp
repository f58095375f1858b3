// The playground: a see-saw that tips to its rider and rocks with two, and swings that swing their riders.

#include "characters/CharacterBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "objects/care_home/playground_pool/Rides.h"
#include "objects/care_home/playground_pool/RobotPicker.h"
#include "objects/care_home/playground_pool/Stopwatch.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using care_home::IOSeeSaw;
using care_home::IOStopwatch;
using care_home::IOSwing;

struct Playground : WithGuests {
  Playground() : WithGuests("Garden_Playground") {}

  IOSeeSaw& SeeSaw() { return room.Get<IOSeeSaw>("SeeSaw/Plank"); }
  IOSwing& Swing() { return room.Get<IOSwing>("PlaygroundSwing/Ride"); }
  // The creak comes from the audio source on the ride's own node, so this tells whether it is
  // sounding at this moment, not whether it was ever heard.
  bool Creaking() { return room.Find("PlaygroundSwing/Ride").Get<AudioSource>()->IsPlaying(); }
};

TEST_F(Playground, TheSeeSawTipsToOneRiderRocksWithTwoAndStaysWhenEmpty) {
  Invite("Finn", 1, "KidsTab");
  Invite("Mia", 15, "KidsTab");
  const int squeaks = room.TimesHeard("squeak");
  child.Drag("Finn", "SeeSaw/Plank/LeftSeat");
  child.Wait(2);
  ASSERT_TRUE(room.IsIn("Finn", "SeeSaw"));
  // Mind the crossing of names: a rider on the left seat brings the plank to rightAngle, and one
  // on the right seat to leftAngle.
  EXPECT_NEAR(SeeSaw().TiltAngle(), SeeSaw().rightAngle, 0.5F) << "his side goes down";
  EXPECT_EQ(room.TimesHeard("squeak"), squeaks + 1);

  child.Drag("Mia", "SeeSaw/Plank/RightSeat");
  child.Wait(0.3F);
  ASSERT_EQ(SeeSaw().Riders(), 2);
  // Started beyond any tilt the plank should reach, so the first frame replaces both values. The
  // 150 frames that follow, two and a half seconds, must be long enough for the plank to touch
  // both ends.
  float lowest = 90;
  float highest = -90;
  for (int frame = 0; frame < 150; ++frame) {
    child.Wait(1.0F / 60);
    lowest = std::min(lowest, SeeSaw().TiltAngle());
    highest = std::max(highest, SeeSaw().TiltAngle());
  }
  // Here leftAngle is the lower of the two ends and rightAngle the higher one. Each must be
  // reached to within a degree.
  EXPECT_LT(lowest, SeeSaw().leftAngle + 1) << "it rocks from end to end";
  EXPECT_GT(highest, SeeSaw().rightAngle - 1);

  child.Drag("Finn", {14, -6.5F});
  child.Wait(2);
  EXPECT_NEAR(SeeSaw().TiltAngle(), SeeSaw().leftAngle, 0.5F) << "it settles to Mia's side";
  child.Drag("Mia", {15, -6.5F});
  // The name means the tilt as Mia left it, not a side. An empty plank must not move at all, so
  // the comparison below is exact.
  const float left = SeeSaw().TiltAngle();
  child.Wait(1);
  EXPECT_EQ(SeeSaw().TiltAngle(), left);
  EXPECT_EQ(SeeSaw().Riders(), 0);
}

TEST_F(Playground, WhatIsLeftOnARideIsThereOnceNextTimeAndTheSeeSawLeansToIt) {
  child.Drag("Football", "SeeSaw/Plank/RightSeat");
  child.Drag("Basketball", "PlaygroundSwing/Ride/Seat");
  child.Wait(2);
  ASSERT_TRUE(room.IsIn("Football", "SeeSaw"));
  EXPECT_FALSE(room.IsIn("Basketball", "PlaygroundSwing")) << "the swing is for riders only";
  for (int visit = 1; visit <= 2; ++visit) {
    if (visit == 1) child.LeaveAndReturn();
    if (visit == 2) child.Relaunch();
    child.Wait(2);
    EXPECT_EQ(room.Count("Football"), 1) << visit;
    EXPECT_TRUE(room.IsIn("Football", "SeeSaw")) << visit;
    // The ball lies on the right seat, hence leftAngle. The plank's lean has to come back with
    // what lies on it, and two seconds are given for it to settle.
    EXPECT_NEAR(SeeSaw().TiltAngle(), SeeSaw().leftAngle, 0.5F) << visit;
    // The basketball was refused by the swing, but it must still be in the room once, neither lost
    // nor doubled.
    EXPECT_EQ(room.Count("Basketball"), 1) << visit;
  }
}

TEST_F(Playground, TheSwingSwingsAndCreaksWithItsRiderUntilTheyGetOff) {
  Invite("Finn", 14, "KidsTab");
  EXPECT_FALSE(Swing().IsSwinging());
  child.Drag("Finn", "PlaygroundSwing/Ride/Seat");
  child.Wait(1.5F);
  ASSERT_TRUE(room.IsIn("Finn", "PlaygroundSwing"));
  EXPECT_TRUE(Swing().IsSwinging());
  EXPECT_TRUE(Creaking());
  // Being held by the swing is not enough: he must hang under the ropes' node to move with the
  // board.
  EXPECT_EQ(room.Find("Finn").Parent().Get(), &room.Find("PlaygroundSwing/Ride/Ropes")) << "he swings with the board";

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Finn"), 1);
  EXPECT_TRUE(room.IsIn("Finn", "PlaygroundSwing"));
  // Checked right after the return, with no wait: a rider who is brought back sets the swing going
  // without being put on it again.
  EXPECT_TRUE(Swing().IsSwinging());

  child.Drag("Finn", {12, -6.5F});
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Finn", "PlaygroundSwing"));
  EXPECT_FALSE(Swing().IsSwinging());
  EXPECT_FALSE(Creaking());
}

TEST(StopwatchTime, ShowsMinutesSecondsAndHundredths) {
  const struct {
    float seconds;
    // Hundredths are cut off, not rounded: 75.456 s is one minute, 15 seconds and 45 hundredths.
    // There are no hours, so 6000 s shows as 100 minutes and the first field grows to three
    // digits.
    const char* shown;
  } cases[] = {{0, "00:00:00"}, {1.5F, "00:01:50"}, {75.456F, "01:15:45"}, {6000, "100:00:00"}};
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(IOStopwatch::FormatTime(seconds), shown) << seconds;
}

TEST_F(Playground, TheStopwatchRunsPausesResetsAndDoesNothingWhileOff) {
  auto& watch = room.Get<IOStopwatch>("Stopwatch");
  const auto shown = [&] { return watch._text->text; };
  EXPECT_EQ(shown(), "00:00:00");
  child.Wait(1);
  EXPECT_EQ(shown(), "00:00:00") << "it waits for the start button";

  child.Tap("Stopwatch/Start");
  child.Wait(1.5F);
  EXPECT_TRUE(watch.IsRunning());
  EXPECT_TRUE(room.Find("Stopwatch/Tick").Get<AudioSource>()->IsPlaying());
  // The same button starts and pauses, so this second tap stops the watch.
  child.Tap("Stopwatch/Start");
  // Kept as a copy of the text, so it does not change when the watch runs on.
  const std::string paused = shown();
  EXPECT_NE(paused, "00:00:00");
  child.Wait(1);
  EXPECT_EQ(shown(), paused);
  EXPECT_FALSE(room.Find("Stopwatch/Tick").Get<AudioSource>()->IsPlaying());
  child.Tap("Stopwatch/Start");
  child.Wait(0.5F);
  // Texts are compared here, not numbers. That works because the fields are padded with zeros: as
  // long as the minutes have two digits, the later time is also the greater string, as in
  // "00:02:00" after "00:01:50".
  EXPECT_GT(shown(), paused) << "it goes on from where it stopped";
  child.Tap("Stopwatch/Reset");
  // Reset goes back to zero without stopping the watch, so a few hundredths may have passed
  // already. Less than a tenth of a second is accepted.
  EXPECT_LT(shown(), "00:00:10");
  EXPECT_TRUE(watch.IsRunning());

  child.Tap("Stopwatch/Power");
  EXPECT_FALSE(watch._text->GetNode().IsActive());
  EXPECT_FALSE(watch.IsRunning());
  child.Tap("Stopwatch/Start");
  child.Wait(1);
  EXPECT_FALSE(watch.IsRunning()) << "off, the start button does nothing";
  child.Tap("Stopwatch/Power");
  // Switched on again, the watch starts from zero and waits, whatever it showed when it was
  // switched off.
  EXPECT_EQ(shown(), "00:00:00");
}

TEST_F(Playground, TheSlotLightsForItsOwnTicketKeepsOneAndTheGateOpensForATicket) {
  // Carried over the gate, a ticket opens it; carried on, it closes again.
  child.PickUp("Ticket");
  // The ticket is still in the child's hand here and is let go only after both checks, so the gate
  // answers to a ticket passing over it, not to one put down.
  child.CarryTo("MiniGate");
  child.Wait(0.5F);
  EXPECT_EQ(Playing("MiniGate"), "anim1");
  child.CarryTo({55, 2});
  child.Wait(0.5F);
  EXPECT_EQ(Playing("MiniGate"), "anim0");
  child.LetGo();

  const int chimes = room.TimesHeard("chime");
  child.Drag("Ticket", "TicketSlot");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Ticket", "TicketSlot"));
  // A ticket with the wrong number is still taken and still chimes; just the light stays off.
  EXPECT_EQ(Playing("TicketSlot"), "anim0") << "ticket 1 is not its number";
  EXPECT_EQ(room.TimesHeard("chime"), chimes + 1);
  child.Drag("LuckyTicket", "TicketSlot");
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("LuckyTicket", "TicketSlot")) << "it holds one ticket";
  // The slot must be emptied before the lucky ticket is tried again, or it would be refused for
  // want of room as it was above.
  child.Drag("Ticket", {56, -6.8F});
  child.Drag("LuckyTicket", "TicketSlot");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("LuckyTicket", "TicketSlot"));
  EXPECT_EQ(Playing("TicketSlot"), "anim1");

  for (int visit = 1; visit <= 2; ++visit) {
    if (visit == 1) child.LeaveAndReturn();
    if (visit == 2) child.Relaunch();
    child.Wait(1);
    EXPECT_EQ(room.Count("LuckyTicket"), 1) << visit;
    EXPECT_TRUE(room.IsIn("LuckyTicket", "TicketSlot")) << visit;
    // The light has to follow from the ticket found in the slot, as nobody puts it in again after
    // the return.
    EXPECT_EQ(Playing("TicketSlot"), "anim1") << visit;
  }
}

TEST_F(Playground, ThePanelMakesEachRobotOnceAVisitAndOnlyWhenItsLastIsTaken) {
  auto& panel = room.Get<care_home::IORobotSelection>("RobotPanel");
  // A robot blinks as it comes, so hidden ones count too.
  const auto made = [&](std::string_view robot) { return room.FindAll(robot, Search::All).size(); };
  const int outlines = static_cast<int>(panel.silvet.size());
  child.Tap(room.Find("RobotPanel/Back"));
  // The choice goes round in a ring: one step back from 0 gives the last outline, and one step
  // forward from there gives 0 again.
  EXPECT_EQ(panel.Shown(), outlines - 1) << "from the first, back goes to the last";
  child.Tap(room.Find("RobotPanel/Front"));
  EXPECT_EQ(panel.Shown(), 0);
  EXPECT_TRUE(panel.silvet[0]->IsActive());
  EXPECT_FALSE(panel.silvet[1]->IsActive());

  child.Tap("RobotPanel");
  // This tap comes while the first robot is still being made, and it must not start a second one.
  child.Tap("RobotPanel");
  child.Wait(1);
  EXPECT_EQ(made("RedRobot"), 0U) << "it takes a while";
  child.Wait(1.5F);
  ASSERT_EQ(made("RedRobot"), 1U) << "two quick taps make one robot";
  // Taken while it blinks, it stops blinking and stays in sight.
  for (int frame = 0; frame < 30 && !room.Find("RedRobot", Search::All).IsActive(); ++frame) child.Wait(1.0F / 60);
  child.Drag("RedRobot", "RobotStand");
  // Long enough for a blink that had not been stopped by the drag to go on and hide the robot
  // again.
  child.Wait(2.5F);
  EXPECT_TRUE(room.Find("RedRobot", Search::All).IsActive());
  EXPECT_TRUE(room.IsIn("RedRobot", "RobotStand"));
  EXPECT_EQ(Playing("RobotStand"), "anim1");

  // The red robot is made once a visit; the blue one can be made now.
  child.Tap("RobotPanel");
  // Another tap with the red outline still chosen. The wait is longer than the two and a half
  // seconds in which the first robot came, so a second one would be here by now.
  child.Wait(3);
  EXPECT_EQ(made("RedRobot"), 1U);
  child.Tap(room.Find("RobotPanel/Front"));
  child.Tap("RobotPanel");
  child.Wait(5);
  EXPECT_EQ(made("BlueRobot"), 1U);
  // While it is on the panel, no other is made.
  child.Tap(room.Find("RobotPanel/Front"));
  child.Tap("RobotPanel");
  child.Wait(3);
  // The gold robot has not been made this visit, so what holds it back is the blue one that nobody
  // took from the panel.
  EXPECT_EQ(made("GoldRobot"), 0U);

  child.LeaveAndReturn();
  EXPECT_EQ(made("RedRobot"), 1U);
  EXPECT_EQ(made("BlueRobot"), 1U);
  EXPECT_TRUE(room.IsIn("RedRobot", "RobotStand"));
  EXPECT_TRUE(room.IsIn("BlueRobot", "RobotPanel"));
  child.Tap("RobotPanel");
  child.Wait(3);
  EXPECT_EQ(made("BlueRobot"), 1U) << "the blue robot still waits on the panel";
}

// Caught between two blinks as the game closes, a robot just made is still on the panel when the room is back.
TEST_F(Playground, ARobotLeftWhileItBlinksIsOnThePanelOnReturn) {
  child.Tap("RobotPanel");
  for (int frame = 0; frame < 240 && !room.Has("RedRobot"); ++frame) child.Wait(1.0F / 60);
  // Two waits in a row catch the right moment: the one above ends when the robot is first in
  // sight, after four seconds at most, and this one when it is next hidden, within half a second.
  for (int frame = 0; frame < 30 && room.Has("RedRobot"); ++frame) child.Wait(1.0F / 60);
  // Has() misses a hidden robot, so on its own it could not tell a blink from a robot that is
  // gone. This count shows that it exists, and the next check that it is out of sight as the game
  // closes.
  ASSERT_EQ(room.FindAll("RedRobot", Search::All).size(), 1U);
  ASSERT_FALSE(room.Has("RedRobot")) << "hidden for a blink";
  child.Relaunch();
  child.Wait(2.5F);
  // Count is asked without Search::All and after a wait, so the robot must have come back in sight
  // and not in its hidden state.
  EXPECT_EQ(room.Count("RedRobot"), 1);
  EXPECT_TRUE(room.IsIn("RedRobot", "RobotPanel"));
}

}  // namespace
}  // namespace lumo
