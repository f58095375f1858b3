#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "objects/town_services/classroom/Boards.h"
#include "objects/town_services/museum/Security.h"
#include "rooms/Guests.h"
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

// A pedestal holds one treasure. A second, let go over it, is refused and goes back where it came from: to the
// pedestal that it was taken from, which stops the alarm, or to where it lay.
TEST_F(MuseumSecurity, ASecondTreasureOnATakenPedestalGoesBackWhereItCameFrom) {
  const Vec2 cupStand = room.Position("GoldCup");
  const Vec2 crownStand = room.Position("GoldCrown");
  const int refusals = room.TimesHeard("wrong");
  child.Drag("GoldCup", "GoldCrown");
  child.Wait(1.5F);
  EXPECT_EQ(room.TimesHeard("wrong"), refusals + 1) << "it sounds refused";
  EXPECT_EQ(room.HolderOf("GoldCup"), "SecurityPedestal");
  EXPECT_THAT(room.Position("GoldCup"), IsNear(cupStand));
  EXPECT_THAT(room.Position("GoldCrown"), IsNear(crownStand));
  ExpectAlarm(false, "the cup is back on its own pedestal");

  // Taken to the floor first, it goes back to the floor.
  const Vec2 floor(20.5F, -7.2F);
  child.Drag("GoldCup", floor);
  child.Wait(1);
  const Vec2 lying = room.Position("GoldCup");
  child.Drag("GoldCup", "GoldCrown");
  child.Wait(1.5F);
  EXPECT_THAT(room.Position("GoldCup"), IsNear(lying));
  EXPECT_EQ(room.HolderOf("GoldCup"), "");
  ExpectAlarm(true, "the cup's pedestal is still empty");

  child.LeaveAndReturn();
  child.Wait(2);
  for (const char* treasure : {"GoldCup", "GoldCrown", "Vase"}) EXPECT_EQ(room.Count(treasure), 1) << treasure;
  EXPECT_THAT(room.Position("GoldCup"), IsNear(lying));
  EXPECT_THAT(room.Position("GoldCrown"), IsNear(crownStand));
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

// The statues' corner, its card lock and key card, and the mat that opens the showcase's glass.
struct MuseumCardLock : WithGuests {
  MuseumCardLock() : WithGuests("Museum_Gallery") {}

  bool AlarmOn() { return room.Get<EmergencyCore>("SecurityDesk").isEmergency; }
  CardLockScanner& Lock() { return room.Get<CardLockScanner>("StatueCorner/Reader"); }

  /// Carries the key card to beside the reader and over it, holds it there so long and lets it go.
  void HoldCardOverReader(float seconds) {
    child.PickUp("KeyCard");
    child.CarryTo(room.Position("StatueCorner/Reader") + Vec2(2.5F, -0.6F));
    child.CarryTo("StatueCorner/Reader");
    child.Wait(seconds);
    child.LetGo();
    child.Wait(0.5F);
  }
};

TEST_F(MuseumCardLock, SomebodyOnTheCarpetRaisesTheAlarmUntilTheKeyCardOpensTheLock) {
  // Those waiting in the open drawer are not in the room, even with an area that reaches down over the drawer.
  Collider& area = room.Get<Collider>("StatueCorner/LockedArea");
  const Vec2 shipped = area.Size();
  area.SetSize({shipped.x, 12});
  Lock().Init();
  child.ScrollTo(32);
  child.Tap("DrawerButton");
  child.Wait(1);
  EXPECT_FALSE(AlarmOn()) << "the drawer is open below the carpet";
  child.Tap("DrawerButton");
  child.Wait(1);
  area.SetSize(shipped);
  Lock().Init();

  Invite("Tom", 24);
  child.Drag("Tom", Vec2(32, -5.6F));
  child.Wait(0.5F);
  EXPECT_TRUE(AlarmOn()) << "Tom stands on the carpet";

  HoldCardOverReader(0.1F);
  EXPECT_EQ(Lock().states, 0) << "a card held too short a moment does nothing";
  EXPECT_TRUE(AlarmOn());

  const int unlocks = room.TimesHeard("unlock");
  HoldCardOverReader(2.5F);
  EXPECT_EQ(Lock().states, 1) << "held longer, the lock opens once";
  EXPECT_EQ(room.TimesHeard("unlock"), unlocks + 1);
  EXPECT_EQ(Playing("StatueCorner/Rope"), "anim1");
  EXPECT_FALSE(AlarmOn()) << "opening the lock stops the alarm it raised";

  HoldCardOverReader(1);
  EXPECT_EQ(Lock().states, 0);
  EXPECT_TRUE(AlarmOn()) << "shut again with Tom still inside";

  // The green button stops it, and it stays off until Tom has left the carpet and come back.
  child.Tap("ResetButton");
  child.Wait(0.5F);
  EXPECT_FALSE(AlarmOn());
  child.Drag("Tom", Vec2(24, -6.6F));
  child.Wait(0.5F);
  EXPECT_FALSE(AlarmOn());
  child.Drag("Tom", Vec2(32, -5.6F));
  child.Wait(0.5F);
  EXPECT_TRUE(AlarmOn()) << "Tom came back onto the carpet";

  child.LeaveAndReturn();
  child.Wait(2);
  EXPECT_EQ(room.Count("KeyCard"), 1);
  EXPECT_EQ(room.Count("Tom"), 1);
  EXPECT_EQ(Lock().states, 0) << "the lock is shut at each visit";
}

TEST_F(MuseumCardLock, TheMatOpensTheShowcaseGlassButNotWhileTheAlarmIsOn) {
  Invite("Tom", 34);
  child.Drag("Tom", "SecurityDesk/SensorMat");
  child.Wait(0.2F);
  EXPECT_EQ(Playing("SecurityDesk/Glass"), "anim1");
  EXPECT_NE(room.HolderOf("Tom"), "SensorMat") << "the mat keeps nobody";

  child.Drag("Tom", Vec2(34, -6.6F));
  child.Tap("BellButton");
  child.Wait(1);
  ASSERT_TRUE(AlarmOn());
  child.Drag("Tom", "SecurityDesk/SensorMat");
  child.Wait(0.2F);
  EXPECT_EQ(Playing("SecurityDesk/Glass"), "anim0") << "the alarm keeps the glass shut";
}

}  // namespace
}  // namespace lumo::services
