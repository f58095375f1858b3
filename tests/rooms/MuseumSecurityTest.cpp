#include "engine/animation/Animator.h"
#include "objects/town_services/classroom/Boards.h"
#include "objects/town_services/museum/Security.h"
#include "support/GameTest.h"

namespace lumo::services {
namespace {

struct MuseumSecurity : GameTest {
  MuseumSecurity() : GameTest("Museum_Gallery") { child.Wait(2); }

  EmergencyCore& Alarm() { return room.Get<EmergencyCore>("SecurityDesk"); }
  std::string_view Grill() { return room.Get<Animator>("SecurityDesk/Grill").CurrentState(); }
  std::string_view Lamp() { return room.Get<Animator>("SecurityDesk/LeftLamp").CurrentState(); }

  void ExpectAlarm(bool on, const char* why) {
    child.Wait(1);
    EXPECT_EQ(Alarm().isEmergency, on) << why;
    EXPECT_EQ(Grill(), on ? "anim0" : "anim1") << why;
    EXPECT_EQ(Lamp(), on ? "anim1" : "anim0") << why;
  }
};

TEST_F(MuseumSecurity, TakingATreasureRaisesTheAlarmAndPuttingEveryOneBackStopsIt) {
  ExpectAlarm(false, "at the start, every treasure on its pedestal");
  const Vec2 cupStand = room.Position("GoldCup");
  const Vec2 vaseStand = room.Position("Vase");
  const int sirens = room.TimesHeard("siren");

  child.Drag("GoldCup", Vec2(20.5F, -7.2F));
  ExpectAlarm(true, "the cup was taken");
  EXPECT_EQ(room.TimesHeard("siren"), sirens + 1);
  child.Drag("Vase", Vec2(21.5F, -7.2F));
  child.Drag("GoldCup", cupStand);
  ExpectAlarm(true, "the vase is still off");

  child.Drag("Vase", vaseStand);
  ExpectAlarm(false, "all three are back");

  // Saved with a pedestal empty, the room comes back quiet.
  child.Drag("Vase", Vec2(21.5F, -7.2F));
  ExpectAlarm(true, "the vase was taken again");
  child.LeaveAndReturn();
  child.Wait(2);
  ExpectAlarm(false, "after a visit");
  EXPECT_EQ(room.Count("GoldCup"), 1);
  EXPECT_EQ(room.Count("Vase"), 1);
  EXPECT_THAT(room.Position("GoldCup"), IsNear(cupStand));
  child.Drag("GoldCrown", Vec2(22.5F, -7.2F));
  ExpectAlarm(true, "the crown was taken");
}

TEST_F(MuseumSecurity, TheBellButtonRaisesAndStopsTheAlarmByTurnsAndTheGreenButtonStopsIt) {
  child.Tap("BellButton");
  ExpectAlarm(true, "the bell button, once");
  child.Tap("BellButton");
  ExpectAlarm(false, "the bell button, twice");

  child.Drag("GoldCrown", Vec2(20.5F, -7.2F));
  ExpectAlarm(true, "the crown was taken");
  child.Tap("ResetButton");
  ExpectAlarm(false, "the green button");
  child.Wait(1.5F);
  EXPECT_EQ(room.Get<Animator>("SecurityDesk/ResetButton").CurrentState(), "anim0") << "it comes back up";

  // The bell button keeps its own turn: on after the alarm was stopped elsewhere, its next tap stops it.
  child.Tap("BellButton");
  ExpectAlarm(true, "the bell button");
  child.Tap("ResetButton");
  child.Tap("BellButton");
  ExpectAlarm(false, "its turn was to stop");
}

// A record that names a template the game does not have is skipped, by the pedestal, the frame and the cork board.
TEST_F(MuseumSecurity, AHolderSkipsARecordOfAnUnknownThing) {
  const Json unknown =
      Json::Object({{"children", Json::Array({Json::Object({{"name", "Ghost"}, {"guid", "museum/Ghost"}})})}});
  room.Get<EmergencyAlarm>("SecurityPedestal").Restore(unknown);
  room.Get<IOFrame>("PhotoFrame/Frame").Restore(unknown);
  child.Wait(1);
  EXPECT_FALSE(room.Has("Ghost"));
  EXPECT_FALSE(room.Get<IOFrame>("PhotoFrame/Frame").childpresent);
  child.Drag("DinoPhoto", "PhotoFrame");
  child.Wait(1);
  EXPECT_EQ(room.HolderOf("DinoPhoto"), "PhotoFrame");
}

}  // namespace
}  // namespace lumo::services
