#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "objects/library/locks/IOSecretCode.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

struct Bank : WithGuests {
  Bank() : WithGuests("Bank_Hall") {}

  std::string& TextOf(std::string_view name) { return room.Get<Text>(name).text; }
  bool IsSafeOpen() { return room.Has("Contents"); }

  void Press(const std::string& name) {
    child.Tap(name);
    child.Wait(0.5F);
  }
  void Type(const std::string& digits) {
    for (const char digit : digits) child.Tap(std::string("Key") + digit);
  }
  void OpenTheSafe() {
    Press("SafeDoor");
    Type(TextOf("Readout"));
    Press("Ok");
  }
};

TEST_F(Bank, OnlyTheExactCodeOpensTheSafe) {
  EXPECT_FALSE(room.Has("Keypad"));
  Press("SafeDoor");
  child.Tap("Delete");
  Type(TextOf("Readout") + "7");
  Press("Ok");
  EXPECT_FALSE(IsSafeOpen());
  child.Tap("Delete");
  Press("Ok");
  EXPECT_TRUE(IsSafeOpen());

  child.Wait(100);
  EXPECT_FALSE(IsSafeOpen());
  EXPECT_EQ(TextOf("Entry"), "");

  TextOf("Entry") = "Enter the code...";
  Type("5");
  EXPECT_EQ(TextOf("Entry"), "5");
}

TEST_F(Bank, TheSafeKeepsWhatIsLockedIntoIt) {
  OpenTheSafe();
  child.Drag("Contents/Floor/GoldBar", {26, -6.5F});
  child.Drag("DeskBell", "Contents");
  Press("Keypad/Close");
  EXPECT_FALSE(IsSafeOpen());
  EXPECT_FALSE(room.Has("Keypad"));

  child.Relaunch();
  child.Wait(1);
  EXPECT_FALSE(room.Has("DeskBell"));
  OpenTheSafe();
  EXPECT_TRUE(room.Has("Contents/Floor/DeskBell"));
  EXPECT_FALSE(room.Has("Contents/Floor/GoldBar"));
  child.Tap(Vec2(28.4F, -2));  // the open door
  child.Wait(0.5F);
  EXPECT_FALSE(IsSafeOpen());
}

TEST_F(Bank, TheNoteShowsNewDigitsEachTimeItIsOpened) {
  const auto open = [&] {
    child.Tap("SecretNote");
    const std::string digits = TextOf("First") + TextOf("Second") + TextOf("Third") + TextOf("Fourth");
    child.Tap("SecretNote");
    EXPECT_THAT(digits, testing::MatchesRegex("[1-9]{4}"));
    EXPECT_EQ(std::to_string(room.Get<library::IOSecretCode>("SecretNote").code), digits);
    return digits;
  };
  EXPECT_NE(open(), open());
}

TEST_F(Bank, TheAlarmRingsAndBlinksUntilTheNextTap) {
  for (const bool on : {true, false, true, false}) {
    Press("Alarm");
    EXPECT_EQ(Service<Audio>().IsPlaying("alarm"), on);
    EXPECT_EQ(room.Get<SpriteRenderer>("Overlay").color.a > 0, on);
  }
}

TEST_F(Bank, ClocksAndCalendarFollowTheDevice) {
  struct Moment {
    DateTime time;
    std::string digits, weekday, date;
    float hourHand;  // degrees anticlockwise
  };
  for (const Moment& moment : {Moment{DateTime::Of(2025, 6, 5, 12, 5), "00.+05", "THURS", "5", -2.5F},
                               Moment{DateTime::Of(2025, 6, 29, 21, 30), "09.+30", "SUN", "29", 75}}) {
    game.environment.launchTime = moment.time;
    child.Relaunch();
    child.Wait(5);
    EXPECT_THAT(TextOf("DigitalClock"), testing::MatchesRegex(moment.digits));
    EXPECT_EQ(TextOf("Weekday"), moment.weekday);
    EXPECT_EQ(TextOf("Date"), moment.date);
    EXPECT_NEAR(room.Find("Hours").Angle(), moment.hourHand, 0.1F);
  }
}

}  // namespace
}  // namespace lumo
