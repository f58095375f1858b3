/*
 * Opens the gift screen at chosen times and with chosen stored values, and checks which day is
 * ready, what lands in a room and what is stored afterwards. A gift is taken by tapping its day or
 * Double; the delivery is over once no screen is showing, and the gifts are then counted among the
 * objects of the open room. Progress lives in the stored settings, which outlast a relaunch, so
 * the order of the OpenAt calls within a test matters.
 */
#include "core/entities/IObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/ui/Button.h"
#include "shell/ShellTest.h"

namespace lumo::shell {
namespace {

class DailyGift : public ShellTest {
 protected:
  // Each call is a fresh launch in June 2025 that keeps what earlier calls stored, so a gift taken
  // at one time counts at the next.
  void OpenAt(int day, int hour, int minute = 0) {
    RelaunchAt(DateTime::Of(2025, 6, day, hour, minute));
    child.Tap("Canvas/Gift");
  }

  bool IsReady(int day) const { return room.Get<Button>(fmt::format("Day{}", day)).interactable; }

  void WaitForDelivery() {
    game.WaitUntil([] { return !ScreenManager::CurrentScreen(); }, "the gift to be delivered");
    child.Wait(1);
  }

  /// The GUIDs of the gifts in this room.
  static std::vector<std::string> Gifts() {
    // Duplicates stay in the list, so two gifts of the same kind count as two.
    std::vector<std::string> gifts;
    for (const Ref<core::IObject>& object : play::Room::Hub().Objects()) {
      if (object->templateGuid.starts_with("screens/Gift")) gifts.push_back(object->templateGuid);
    }
    return gifts;
  }
};

TEST_F(DailyGift, TheFirstLandsInARoomWhereItStaysAndBackLeadsToThatIsland) {
  child.Tap("Canvas/Gift");
  EXPECT_FALSE(room.Has("Canvas/Play"));
  EXPECT_FALSE(IsReady(2));
  child.Tap("Day1");
  // These further taps come while the first gift is already on its way, and must not add another.
  child.Tap("Double");
  child.Tap("Day1");
  WaitForDelivery();
  ASSERT_EQ(Gifts().size(), 1);
  EXPECT_TRUE(room.Hub().iInputSystem);

  // The room is noted before going back, so that the same one can be opened again to see that the
  // gift was kept, and kept once.
  const std::string where = room.Name();
  GoBack();
  EXPECT_THAT(room.Name(), testing::EndsWith("_Selection"));
  game.Open(where);
  EXPECT_EQ(Gifts().size(), 1);
}

/// The child may go elsewhere at any moment of the unwrapping, and the gift does not follow.
TEST_F(DailyGift, ARoomOpenedWhileTheGiftIsUnwrappedTakesOver) {
  for (const float seconds : {0.0F, 0.3F, 0.6F, 1.0F, 1.5F, 2.0F, 2.5F}) {
    OpenAt(16, 11);
    child.Tap("Day1");
    child.Wait(seconds);
    game.Open("Apartment_Kitchen");
    // Whatever the unwrapping still had to do gets six seconds to change the room or raise an
    // error.
    child.Wait(6);
    EXPECT_EQ(room.Name(), "Apartment_Kitchen") << seconds;
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << seconds;
    EXPECT_FALSE(ScreenManager::CurrentScreen());
  }
}

TEST_F(DailyGift, TheNextComesAfterTheWaitOrOnTheNextDayButNotWhenTheClockIsTurnedBack) {
  OpenAt(16, 11);
  child.Tap("Day1");
  WaitForDelivery();

  OpenAt(16, 22, 30);
  EXPECT_FALSE(IsReady(2));
  EXPECT_TRUE(room.Has("Day1/Opened"));
  // The wait is twelve hours from 11:00. The gift was taken a few seconds past the hour, so at
  // 22:30 a little over thirty minutes remain, and the seconds are left open.
  EXPECT_THAT(TextOf("Timer"), testing::StartsWith("00:30:"));
  OpenAt(16, 23);
  EXPECT_FALSE(IsReady(2));
  // For the same reason 23:00 sharp is just too early, and half a minute more is enough.
  child.Wait(30);
  EXPECT_TRUE(IsReady(2));
  EXPECT_EQ(TextOf("Timer"), "Reward Ready");

  OpenAt(17, 0, 1);
  EXPECT_TRUE(IsReady(2));
  // This is the day before the gift was taken: nothing is ready, and no countdown is shown either.
  OpenAt(15, 23, 59);
  EXPECT_FALSE(IsReady(2));
  EXPECT_EQ(TextOf("Timer"), "");
}

TEST_F(DailyGift, TheSeventhIsTheWeeksOwnAndTheWeeksGoRound) {
  Stored().SetString("Timer", "08:00:00");
  Stored().SetInt("Date", 1);
  // Days are stored from 0, so 6 makes Day7 the next one. Taking it in week 11 sets both counts
  // back to 0; the fallback of -1 tells a stored 0 from a missing value.
  Stored().SetInt("CurrentDay", 6);
  Stored().SetInt("WeekCount", 11);
  child.Tap("Canvas/Gift");
  EXPECT_FALSE(room.Has("Double"));
  child.Tap("Day7");
  WaitForDelivery();
  EXPECT_THAT(Gifts(), testing::ElementsAre("screens/GiftMirrorBall"));
  EXPECT_EQ(Stored().GetInt("CurrentDay", -1), 0);
  EXPECT_EQ(Stored().GetInt("WeekCount", -1), 0);
}

TEST_F(DailyGift, AWatchedAdvertisementGivesTwoAndASkippedOneNone) {
  child.Tap("Canvas/Gift");
  child.Tap("Double");
  child.Wait(1);
  // Going back after a second skips the advertisement, so the first day must still be there to
  // take.
  child.Back();
  child.Wait(1);
  EXPECT_TRUE(IsReady(1));
  EXPECT_FALSE(room.Has("Chest"));

  child.Tap("Double");
  WaitForDelivery();
  EXPECT_EQ(Gifts().size(), 2);
}

TEST_F(DailyGift, DamagedSettingsStillGiveAGift) {
  Stored().SetString("Timer", "teatime");
  // None of these values is one that play would store, yet exactly one gift has to arrive.
  for (const char* key : {"CurrentDay", "FirstReward", "Reward_1"}) Stored().SetInt(key, 9999);
  Stored().SetInt("WeekCount", -3);
  child.Tap("Canvas/Gift");
  child.Tap("Day1");
  WaitForDelivery();
  EXPECT_EQ(Gifts().size(), 1);
}

TEST_F(DailyGift, BackBeforeItLandsGivesTheTouchesBackAndKeepsTheGiftForNextTime) {
  child.Tap("Canvas/Gift");
  child.Tap("Day1");
  // While the camera pans, the room is there but has no input system. Going back at this moment
  // must restore it, or the room would no longer answer touches.
  game.WaitUntil([&] { return room.FindHub() && !room.Hub().iInputSystem; }, "the camera to pan");
  // The reward is chosen and stored before it lands, so the next attempt must bring this same one
  // and not draw again.
  const int pending = Stored().GetInt("FirstReward");
  child.Back();
  EXPECT_TRUE(room.Hub().iInputSystem);
  child.Wait(5);
  EXPECT_THAT(Gifts(), testing::IsEmpty());

  OpenAt(16, 12);
  child.Tap("Day1");
  EXPECT_GT(pending, 0);
  EXPECT_EQ(Stored().GetInt("FirstReward"), pending);
  child.Back();
  EXPECT_TRUE(room.Has("Canvas/Play"));
}

}  // namespace
}  // namespace lumo::shell
