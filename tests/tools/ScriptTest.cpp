/*
 * Plays short scripts against the whole game and checks what their steps print: dumps of the
 * scene, single objects and the clock. A script runs in the fixture's own game, so a test can
 * prepare the room beforehand and look at it afterwards through `room`. Printed objects are parsed
 * back from JSON before they are compared. The last two tests do without scripts and look at the
 * record of launches and at the return to a very full room.
 */
#include "core/entities/IObject.h"
#include "engine/physics/Collider.h"
#include "play/Script.h"
#include "play/Watchman.h"
#include "shell/storage/PlayerInfo.h"
#include "shell/storage/StorageManager.h"
#include "support/GameTest.h"

namespace lumo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::MatchesRegex;

struct Scripted : GameTest {
  /// What the script's steps printed, one line each.
  std::vector<std::string> Play(std::string_view script) {
    std::ostringstream out;
    play::PlayScript(game, script, out);
    std::vector<std::string> lines;
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);) lines.push_back(line);
    return lines;
  }

  static Json Entry(const std::string& dump, std::string_view path) {
    // A dump that cannot be parsed counts as empty and ends in the failure below.
    const Json entries = Json::Parse(dump).value_or(Json());
    for (const Json& entry : entries.Items()) {
      // The end of the path is enough, and the first match in the dump's order wins.
      if (entry["path"].AsString().ends_with(path)) return entry;
    }
    // Marks the test as failed but lets it go on with an empty value, since a fatal assertion
    // cannot be used in a function that returns one.
    ADD_FAILURE() << "the dump has no " << path;
    return {};
  }
};

TEST_F(Scripted, TheDumpTellsWhatAChildSees) {
  // Steps such as open, wait and tap print nothing, so these six steps give two lines, one for
  // each dump.
  const std::vector<std::string> dumps = Play("open Train_Hall\nwait 2\ndump\ntap BlueVendingMachine\nwait 0.2\ndump");
  ASSERT_EQ(dumps.size(), 2);
  EXPECT_EQ(Entry(dumps[0], "Train_Hall/DigitalClock")["text"].AsString(), "10 : 10");
  EXPECT_THAT(Entry(dumps[0], "Train_Hall/StationClock")["scale"].AsVec2(), IsNear(Vec2(1.2F)));
  EXPECT_EQ(Entry(dumps[0], "Train_Hall/BlueVendingMachine")["state"].AsString(), "anim1");
  EXPECT_EQ(Entry(dumps[1], "Train_Hall/BlueVendingMachine")["state"].AsString(), "anim0");

  const Json overlay = Entry(dumps[0], "Camera/Overlay");
  EXPECT_EQ(overlay["alpha"].AsFloat(), 0);
  EXPECT_FALSE(overlay["shown"].AsBool());
  // Clothes that a character in the closed drawer has on are kept out of sight.
  const Json sandals = Entry(dumps[0], "Batch/Maya/Sandals");
  EXPECT_TRUE(sandals["hidden"].AsBool());
  EXPECT_FALSE(sandals["shown"].AsBool());
  // The key is left out altogether for a thing that is not hidden, so its absence is what has to
  // be checked.
  EXPECT_FALSE(Entry(dumps[0], "Train_Hall/DigitalClock").Has("hidden"));

  // Changed behind the script's back, to show that a dump reads the scene as it is now.
  room.Find("StationClock").SetAngle(30);
  EXPECT_NEAR(Entry(play::Room::Dump().Dump(), "Train_Hall/StationClock")["rotation"].AsFloat(), 30, 0.01F);
}

TEST_F(Scripted, InspectGivesEachComponentWithItsFields) {
  const std::vector<std::string> printed = Play("open Train_Hall\ninspect BlueVendingMachine\ninspect Maya/Sandals");
  ASSERT_EQ(printed.size(), 2);
  const Json machine = *Json::Parse(printed[0]);
  EXPECT_EQ(machine["state"].AsString(), "anim1");
  Json dispenser;
  std::vector<std::string> classes;
  for (const Json& component : machine["components"].Items()) {
    classes.push_back(component["class"].AsString());
    if (classes.back() == "BottleGenerator") dispenser = component["fields"];
  }
  EXPECT_THAT(classes, Contains("Animator"));
  // Stays null if no component had that class, and the checks below would then fail without saying
  // why.
  ASSERT_TRUE(dispenser.IsObject()) << machine.Dump();
  EXPECT_FLOAT_EQ(dispenser["delay"].AsFloat(), 0.6F);
  EXPECT_THAT(dispenser["bottles"].Dump(), HasSubstr(R"(["common/VendedJuice",)"));
  EXPECT_THAT(dispenser["bottleParent"].AsString(), testing::EndsWith("BlueVendingMachine/Tray"));
  EXPECT_THAT(dispenser["simpleTap"].AsString(), testing::EndsWith("(IOSimpleTap)"));
  EXPECT_EQ(dispenser["MergeId"].AsString(), "DEFAULT");
  EXPECT_TRUE(dispenser["isStatic"].AsBool());
  EXPECT_TRUE(Json::Parse(printed[1]).value()["hidden"].AsBool())
      << "a hidden object is found when no other has its name";
}

TEST_F(Scripted, InspectAtAPointGivesWhatAFingerWouldTouchThere) {
  game.Open("Train_Hall");
  // The room has to be open already, since the point is worked out from where the machine stands
  // in it.
  const Vec2 machine = room.Get<core::IObject>("BlueVendingMachine").TouchCollider().ShapeBounds().Center();
  // Two numbers with a comma between them take the place of a name.
  const std::vector<std::string> printed = Play(fmt::format("inspect {},{}", machine.x, machine.y));
  ASSERT_EQ(printed.size(), 1);
  EXPECT_EQ(Json::Parse(printed[0]).value()["name"].AsString(), "BlueVendingMachine");
}

// A space may stand for the T, and the seconds may be left out, but an hour needs its minutes and
// nothing may follow the time, not even a Z. 29 February is refused because 2026 is not a leap
// year, and 24:00 because the hours end at 23.
TEST(Clock, IsWrittenAsADateWithATimeOfDayIfAny) {
  struct Case {
    const char* text;
    std::optional<DateTime> clock;
  };
  for (const Case& each : {Case{"2026-12-24T18:00", DateTime::Of(2026, 12, 24, 18)},
                           Case{"2026-12-24 18:00:05", DateTime::Of(2026, 12, 24, 18, 0, 5)},
                           Case{"2026-12-24", DateTime::Of(2026, 12, 24)}, Case{"2026-02-29T10:00", std::nullopt},
                           Case{"2026-12-24T24:00", std::nullopt}, Case{"2026-12-24T18", std::nullopt},
                           Case{"2026-12-24T18:00Z", std::nullopt}, Case{"Christmas", std::nullopt}}) {
    EXPECT_EQ(play::ParseClock(each.text), each.clock) << each.text;
  }
  EXPECT_EQ(play::ClockText(DateTime::Of(2026, 12, 24, 18, 0, 5)), "2026-12-24T18:00:05 Thursday");
}

// The room's clock shows the game's, which a run may set, and a relaunch comes later than the run before it.
TEST_F(Scripted, TheClockRunsOnThroughRelaunches) {
  game.environment.launchTime = DateTime::Of(2026, 12, 24, 18);
  game.Restart();
  // Four of these steps print a line: the three times and the inspected clock.
  const std::vector<std::string> printed =
      Play("open Train_Hall\ntime\ninspect DigitalClock\nwait 60\nrelaunch\ntime\nrelaunch at 2027-01-01T09:30\ntime");
  ASSERT_EQ(printed.size(), 4);
  // The seconds are left open, because opening the room takes some game time as well.
  EXPECT_THAT(printed[0], MatchesRegex("2026-12-24T18:00:[0-9]+ Thursday"));
  // The room's clock counts twelve hours, so 18:00 reads 06 and 00, whatever stands between them.
  EXPECT_THAT(Json::Parse(printed[1]).value()["text"].AsString(), MatchesRegex("06.+00"));
  // The minute waited before the relaunch is still there after it: 18:00 and some seconds has
  // become 18:01 and some seconds.
  EXPECT_THAT(printed[2], MatchesRegex("2026-12-24T18:01:[0-9]+ Thursday"));
  EXPECT_THAT(printed[3], MatchesRegex("2027-01-01T09:30:[0-9]+ Friday"));
}

TEST_F(GameTest, ARelaunchIsRecordedAsALaterLaunch) {
  game.Open("Train_Hall");
  // A copy, to be compared with the record as it stands after the relaunch.
  const shell::PlayerInfo first = shell::PlayerInfo::GetPlayerInfo();
  child.Wait(10);
  child.Relaunch();
  const shell::PlayerInfo& second = shell::PlayerInfo::GetPlayerInfo();
  EXPECT_GT(second.currentLaunchTime - first.currentLaunchTime, 10);
  // Compared as text, the form in which the setting lastLaunchTime holds it.
  EXPECT_EQ(second.lastLaunchTime.ToString(), first.currentLaunchTime.ToString());
}

// Today a room comes back at two frames for each saved thing and one more to settle it, so this many take longer than a
// minute of game time.
TEST_F(GameTest, AReturnWaitsForARoomThatBringsBackThousandsOfThings) {
  constexpr int kApples = 1500;
  game.Open("Apartment_Kitchen");
  // Leaving the kitchen saves it, which gives the file that the apples are added to.
  game.Open("SelectionScreen");
  const Json file = shell::StorageManager::ReadJson("Apartment_Kitchen.json", "items");
  const Json apple = Json::Parse(R"({"name": "Apple", "guid": "common/Apple", "pos": [0, -5, 10]})").value();
  // Counted now, because the list read from the file grows with the apples.
  const int before = file["items"].Size();
  // This shares its list with `file`, so the records added here are written out by the Dump below.
  Json items = file["items"];
  for (int copy = 0; copy < kApples; ++copy) {
    // Without a clone, the records would share one value and end up at the same position.
    Json record = apple.Clone();
    // Spreads the apples evenly from -15 to just under 15: the first lies at -15 and number 750 at
    // 0.
    record.Set("pos", Vec3(-15 + 30.0F * static_cast<float>(copy) / kApples, -5, 10));
    items.Add(record);
  }
  shell::StorageManager::Write("Apartment_Kitchen.json", file.Dump());
  // Made before the return, so that it is already watching while the room loads.
  play::Watchman watchman{game};
  EXPECT_NO_THROW(game.Open("Apartment_Kitchen"));
  EXPECT_GE(room.Count("Apple"), kApples);
  // The allowance has to grow with the number of saved things. With 40 things there before, it
  // must exceed 60 + 1540 / 20 = 137.
  EXPECT_GT(game.LoadAllowance(), 60 + (before + kApples) / 20);
}

}  // namespace
}  // namespace lumo
