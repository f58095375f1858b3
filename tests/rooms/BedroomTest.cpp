// The bedroom's chest with little doors inside its big ones, and the bed that folds away into the wall.

#include "core/entities/IEBed.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "objects/care_home/apartment/DoorFurniture.h"
#include "objects/care_home/apartment/PhoneAndClock.h"
#include "objects/care_home/playground_pool/Music.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

// The top of the fold-away bed's cabinet, well above whoever lies in it.
constexpr Vec2 kFoldHandle{64.5F, 4.2F};

struct Bedroom : WithGuests {
  Bedroom() : WithGuests("Apartment_Bedroom") {}

  // Looks the door up at each call and holds no reference, so it can be asked again after
  // LeaveAndReturn. For doors 1 is open; for Fold 1 is the bed folded away.
  int State(std::string_view door) { return room.Get<library::IOAnimatedDoor>(door).currentState; }
};

TEST_F(Bedroom, TheChestStaysOpenWhileALittleDoorInsideIsOpen) {
  child.Tap("Chest/Doors");
  child.Wait(0.5F);
  ASSERT_EQ(State("Chest/Doors"), 1);
  child.Tap("UpperDoor");
  child.Wait(0.5F);
  ASSERT_EQ(State("UpperDoor"), 1);

  // The first round shows the refusal in the visit in which the doors were opened, the second
  // shows it on a chest that has been left and come back to. The animation is checked beside the
  // state, since the number alone would not show that the picture stayed open.
  for (int visit = 1; visit <= 2; ++visit) {
    child.Tap("Chest/Doors");
    child.Wait(0.5F);
    EXPECT_EQ(State("Chest/Doors"), 1) << "a little door is still open";
    EXPECT_EQ(Playing("Chest/Doors"), "anim1");
    child.LeaveAndReturn();
    EXPECT_EQ(State("Chest/Doors"), 1);
    EXPECT_EQ(State("UpperDoor"), 1);
  }

  // The order matters: with the little door shut first, the same tap that was refused in the loop
  // now takes the big doors from 1 to 0.
  child.Tap("UpperDoor");
  child.Wait(0.5F);
  child.Tap("Chest/Doors");
  child.Wait(0.5F);
  EXPECT_EQ(State("Chest/Doors"), 0);
  EXPECT_EQ(Playing("Chest/Doors"), "anim0");
  EXPECT_FALSE(IsInReach("UpperDoor")) << "the big doors shut the little ones in";
}

TEST_F(Bedroom, TheBedFoldsAwayOnlyWhenNobodyLiesInIt) {
  Invite("Maya", 61);
  child.Drag("Maya", "FoldAwayBed/Down/Mattress");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Maya", "FoldAwayBed/Down/Mattress"));
  ASSERT_TRUE(room.Get<core::IEBed>("FoldAwayBed/Down/Mattress").IsCharacterPresent());
  // A refused tap leaves state 0, so the ASSERTs above must first prove that Maya lies there. Once
  // she is dragged off, the same tap gives 1.
  child.Tap(kFoldHandle);
  child.Wait(0.5F);
  EXPECT_EQ(State("Fold"), 0);
  EXPECT_TRUE(room.IsIn("Maya", "FoldAwayBed/Down/Mattress"));

  child.Drag("Maya", {61, -6.5F});
  child.Wait(1);
  child.Tap(kFoldHandle);
  child.Wait(0.6F);
  EXPECT_EQ(State("Fold"), 1);
  // The mattress is expected to be switched off here, so it is looked up with Search::All; when
  // the bed is down again, the plain Find will do.
  EXPECT_FALSE(room.Find("FoldAwayBed/Down/Mattress", Search::All).IsActive());
  EXPECT_TRUE(room.Find("Folded").IsActive());
  child.LeaveAndReturn();
  EXPECT_EQ(State("Fold"), 1);
  EXPECT_FALSE(room.Find("FoldAwayBed/Down/Mattress", Search::All).IsActive());

  child.Tap(kFoldHandle);
  child.Wait(0.6F);
  EXPECT_EQ(State("Fold"), 0);
  EXPECT_TRUE(room.Find("FoldAwayBed/Down/Mattress").IsActive());
  child.Drag("Maya", "FoldAwayBed/Down/Mattress");
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("Maya", "FoldAwayBed/Down/Mattress"));
}

TEST_F(Bedroom, TheMusicBoxWindsOnOnceAPauseAndIsSilentAtItsFourthPosition) {
  auto& box = room.Get<playground_pool::MusicSystem>("MusicBox");
  const auto tune = [&] { return room.Get<AudioSource>("Figure").clip.Key(); };
  const auto quiet = [&] { return room.Get<AudioSource>("Figure").mute; };
  ASSERT_EQ(box.index, 0);
  child.Tap("MusicBox");
  // Two taps with no wait between them: the first moves the index from 0 to 1 and the second is
  // lost, so the result is 1 and not 2.
  child.Tap("MusicBox");
  child.Wait(2.5F);
  EXPECT_EQ(box.index, 1) << "the second tap came within the pause";
  EXPECT_EQ(tune(), "music box star");
  for (int position = 2; position <= 3; ++position) {
    child.Tap("MusicBox");
    child.Wait(2.5F);
  }
  EXPECT_EQ(box.index, 3);
  EXPECT_TRUE(quiet());
  EXPECT_FALSE(room.Find("MusicBox/Notes", Search::All).IsActive());

  // It comes back where it was, picture, tune and all, and goes on from there.
  child.Tap("MusicBox");
  child.Wait(2.5F);
  // The positions run from 0 to 3. The tap before this one went from 3 round to 0, and this one
  // goes from 0 to 1, back to the tune heard first.
  child.Tap("MusicBox");
  child.Wait(2.5F);
  ASSERT_EQ(box.index, 1);
  child.LeaveAndReturn();
  // Fetched again, since box was taken in the visit before. The two lambdas look Figure up at each
  // call and need no such renewal.
  auto& again = room.Get<playground_pool::MusicSystem>("MusicBox");
  EXPECT_EQ(again.index, 1);
  EXPECT_EQ(tune(), "music box star");
  EXPECT_FALSE(quiet());
  child.Tap("MusicBox");
  child.Wait(2.5F);
  EXPECT_EQ(again.index, 2);
  EXPECT_EQ(again.currentState, 2);
}

TEST_F(Bedroom, TheToyPhoneDialsClearsAndCalls) {
  const auto display = [&] { return room.Get<Text>("Display").text; };
  child.Tap("ToyPhone");
  ASSERT_TRUE(room.Find("Pad").IsActive());
  EXPECT_EQ(display(), "..........");
  for (const char* key : {"Key1", "Key2", "Key3"}) child.Tap(key);
  // Digits are added after the ten dots and do not replace them; Clear then takes away dots and
  // digits alike.
  EXPECT_EQ(display(), "..........123");
  child.Tap("Clear");
  EXPECT_EQ(display(), "");
  child.Tap("Call");
  EXPECT_EQ(display(), "100");
  EXPECT_EQ(room.TimesHeard("phone ring"), 1);
  EXPECT_TRUE(room.Find("Pad").IsActive()) << "the call key's tap goes on to nothing that shuts the pad";

  // Closed by its cross, the pad opens again at the next tap, on a fresh row of dots.
  child.Tap("Close");
  EXPECT_FALSE(room.Find("Pad", Search::All).IsActive());
  child.Tap("ToyPhone");
  EXPECT_TRUE(room.Find("Pad").IsActive());
  EXPECT_EQ(display(), "..........");
  child.Tap("ToyPhone");
  EXPECT_FALSE(room.Find("Pad", Search::All).IsActive());
}

TEST(BedTimeClock, ReadsTwelveHoursWithNoonAndMidnightAsTwelve) {
  const struct {
    int hour, minute;
    const char* reads;
  } times[] = {{7, 5, "07 : 05 am"},   {13, 30, "01 : 30 pm"}, {23, 59, "11 : 59 pm"},
               {12, 30, "12 : 30 pm"}, {0, 30, "12 : 30 am"},  {11, 59, "11 : 59 am"}};
  // Hours 0 and 12 both read 12, and 13 reads 01, while am turns to pm at 12. Single digits are
  // padded, as in 07 : 05. getTime is called on the class itself, so this test needs no room.
  for (const auto& [hour, minute, reads] : times) {
    EXPECT_EQ(apartment::BedTimeClock::getTime(hour, minute), reads) << hour << ":" << minute;
  }
}

TEST_F(Bedroom, TheBedsideClockShowsTheGamesTimeOfDay) {
  const auto shown = [&] { return room.Get<Text>("BedsideClock/Time").text; };
  // The text is compared only as far as the tens of minutes, so a clock that has moved on a little
  // by the time it is read, say to 12 : 01, still passes.
  for (const auto& [hour, reads] : {std::pair{12, "12 : 0"}, std::pair{0, "12 : 0"}}) {
    game.environment.launchTime = DateTime::Of(2026, 12, 24, hour, 0);
    child.Relaunch();
    child.Wait(1.5F);
    EXPECT_THAT(shown(), testing::StartsWith(reads)) << hour;
    EXPECT_THAT(shown(), testing::EndsWith(hour == 12 ? "pm" : "am")) << hour;
  }
}

}  // namespace
}  // namespace lumo
