/*
 * Checks the launch, the settings and the screens that open over the home screen, from the splash
 * film to the credits. Launch tests begin before any scene is shown, Home tests begin at home, and
 * ScreenParts tests place single templates in a bare engine. Several tests turn on stored values:
 * the version last launched and the time of the last reset decide whether a launch offers to erase
 * the saved rooms, so these are written before the game is relaunched.
 */
#include "core/systems/InteractiveSystem.h"
#include "engine/system/Browser.h"
#include "engine/ui/Toggle.h"
#include "platform/AnalyticsLog.h"
#include "platform/LocalizationManager.h"
#include "platform/dialogs/ConsentDialog.h"
#include "platform/dialogs/ParentalGateAge.h"
#include "shell/ShellTest.h"
#include "shell/gift/DailyRewardScreen.h"
#include "shell/screens/Credits.h"
#include "shell/screens/GameUpdateScreen.h"
#include "shell/screens/GameUpdater.h"
#include "shell/screens/HomeScreenPlayBtn.h"
#include "shell/screens/RadioToggleGroup.h"
#include "shell/screens/SplashScreen.h"
#include "shell/screens/VerticalScrollCheck.h"
#include "shell/storage/StorageManager.h"

namespace lumo::shell {
namespace {

using Launch = GameTest;
using Home = ShellTest;
using ScreenParts = EngineTest;

TEST_F(Launch, TheFilmIsFollowedByTheHomeScreenWhichAsksForConsent) {
  game.Launch();
  child.Wait(2);
  EXPECT_EQ(room.Name(), "SplashScreenWithVideo");
  child.Wait(2);
  EXPECT_EQ(room.Name(), "HomeScreen");
  EXPECT_FALSE(FindOfType<SplashScreen>(Search::All));
  EXPECT_TRUE(FindOfType<platform::ConsentDialog>());
  // The consent dialog is open, yet it does not count as the ScreenManager's current screen.
  EXPECT_FALSE(ScreenManager::CurrentScreen());
}

TEST_F(Launch, MissingDataFilesAreFetchedOrTheGameExits) {
  // Says that the main data file is missing and records whether a download was asked for, so that
  // nothing is really fetched.
  struct EmptyStore : DataFileDownloader {
    bool HasMainFile() const override { return false; }
    void Fetch() override { asked = true; }
    bool asked = false;
  };
  for (const std::string answer : {"Download", "Exit"}) {
    game.Restart();
    EmptyStore store;
    InstanceOf<DataFileDownloader>() = store;
    game.GetEngine().Launch();
    FindOfType<SplashScreen>()->onlyAPK = false;
    child.Wait(5);
    child.Tap("Row/" + answer);
    child.Wait(1);
    EXPECT_EQ(store.asked, answer == "Download");
    EXPECT_EQ(game.GetEngine().WantsToQuit(), answer == "Exit");
    // Neither answer may lead on to the home screen while the files are missing.
    EXPECT_EQ(room.Name(), "SplashScreenWithVideo");
  }
}

TEST_F(Launch, ThePlainSplashWaitsAndGoesHome) {
  Node::Create("Splash").Add<SplashScreenLegacy>().loadingDelay = 1;
  // With a delay of one second, the splash is still there at 0.9 and gone at 1.2.
  child.Wait(0.9F);
  EXPECT_NE(room.Name(), "HomeScreen");
  child.Wait(0.3F);
  EXPECT_EQ(room.Name(), "HomeScreen");
}

TEST_F(Home, EverySceneClosedTellsTheMinutesPlayedInItEvenTheFirstOfARun) {
  child.Wait(3);
  child.GoThrough("Canvas/Play");
  child.GoThrough("Islands/Apartment");
  const std::vector<Json> closed = Service<platform::AnalyticsLog>().Events("Scene_Closed");
  // Without this check the loop below would pass on an empty list.
  ASSERT_FALSE(closed.empty());
  for (const Json& event : closed) {
    // A scene whose start was never noted would give a negative or huge time. The test plays for
    // well under a minute, so the range is 0 to 1.
    EXPECT_GE(event["Time_Played_in_mins"].AsFloat(), 0) << event.Dump();
    EXPECT_LT(event["Time_Played_in_mins"].AsFloat(), 1) << event.Dump();
  }
}

TEST_F(Home, ResetErasesTheRoomsOnlyWhenConfirmed) {
  // Serves as a witness: it must survive both Back and No, and be gone after Yes.
  StorageManager::Write("Somewhere.json", "{}");
  ChooseSetting("Reset");
  child.Back();
  EXPECT_FALSE(ScreenManager::CurrentScreen());
  ChooseSetting("Reset");
  child.Tap("Question/No");
  EXPECT_TRUE(StorageManager::IsFileExist("Somewhere.json"));
  EXPECT_FALSE(Stored().Has(GameUpdateScreen::LAST_ERASED_TIME));

  ChooseSetting("Reset");
  child.Tap("Question/Yes");
  EXPECT_FALSE(StorageManager::IsFileExist("Somewhere.json"));
  // The time is stored as text in seconds. stod throws if it is empty or no number, and the 2
  // allows for the time the steps take.
  EXPECT_NEAR(std::stod(Stored().GetString(GameUpdateScreen::LAST_ERASED_TIME)), Now().seconds, 2);
  EXPECT_TRUE(room.Has("Sweeping"));
  child.Wait(3.5F);
  EXPECT_FALSE(room.Has("GameUpdate"));
}

TEST_F(Home, AfterAResetARoomIsAsItWasShippedAndItsGuestsAreGone) {
  game.Open("Yard");
  // Noted before the drag, as this is the place the brick must return to.
  const Vec2 shipped = room.Position("Brick");
  child.Drag("Brick", Vec2(14, -6));
  child.Tap("DrawerButton");
  child.Wait(1);
  child.Drag("Tom", Vec2(8, -3));
  // Makes sure that there is a guest to lose, or the empty list at the end would prove nothing.
  ASSERT_THAT(room.Hub().gameplay.paletteObjects, testing::SizeIs(1));
  GoBack();
  ChooseSetting("Reset");
  child.Tap("Question/Yes");
  child.Wait(4);
  game.Open("Yard");
  EXPECT_THAT(room.Position("Brick"), IsNear(shipped));
  EXPECT_THAT(room.Hub().gameplay.paletteObjects, testing::IsEmpty());
}

TEST_F(Home, AfterAnUpdateAResetIsOfferedUnlessThereWasOneLately) {
  const auto daysAgo = [](int days) { return fmt::format("{:.0f}", Now().seconds - days * DateTime::kSecondsPerDay); };
  // The limit lies between 59 and 61 days. An empty or unreadable time counts as no reset at all,
  // so the offer is made.
  for (const auto& [erased, offered] :
       {std::pair<std::string, bool>("", true), {"rubbish", true}, {daysAgo(61), true}, {daysAgo(59), false}}) {
    // An older version here makes the next launch look like the first after an update. It is set
    // anew in each round, because a launch replaces it.
    Stored().SetString("currentLaunchVersion", "1.9");
    Stored().SetString(GameUpdateScreen::LAST_ERASED_TIME, erased);
    game.Relaunch();
    EXPECT_EQ(room.Has("GameUpdate"), offered) << erased;
  }
}

/// Settings written by an older version ask once; declined, the question waits for the next version.
TEST_F(Home, AResetDeclinedAfterAnUpdateIsNotOfferedAgainForThatVersion) {
  for (const char* key : {"lastLaunchVersion", "currentLaunchVersion", "firstLaunchVersion"}) {
    Stored().SetString(key, "1.9");
  }
  game.Relaunch();
  ASSERT_TRUE(room.Has("GameUpdate"));
  child.Tap("Question/No");
  // Two launches, because the answer has to last beyond the one that follows it.
  for (int launch = 0; launch < 2; ++launch) {
    game.Relaunch();
    EXPECT_FALSE(room.Has("GameUpdate")) << "launch " << launch + 2;
  }
  // Putting the older version back plays the part of the next update, for which the earlier No no
  // longer counts.
  Stored().SetString("currentLaunchVersion", "1.9");
  game.Relaunch();
  EXPECT_TRUE(room.Has("GameUpdate"));
}

TEST_F(Home, TheSettingsReopenTheConsentAndKeepLinksBehindTheGate) {
  ChooseSetting("Consent");
  EXPECT_TRUE(FindOfType<platform::ConsentDialog>());
  EXPECT_FALSE(room.Has("Settings/Tray"));
  child.Back();

  FindOfType<HomeScreenPlayBtn>()->OnButtonClick("https://example.org");
  EXPECT_TRUE(FindOfType<platform::ParentalGateAge>());
  // The link must wait behind the gate, so the browser has been asked for nothing yet.
  EXPECT_THAT(Service<Browser>().Opened(), testing::IsEmpty());
}

TEST_F(Home, TheCreditsDriftFollowOneFingerAndComeRound) {
  ChooseSetting("Credits");
  Credits& credits = room.Get<Credits>("Column");
  const auto height = [&] { return credits.GetNode().Position().y; };
  float before = height();
  game.Step(100);
  // The column drifts up by 0.01 a frame, which makes 1 in 100 frames.
  EXPECT_NEAR(height(), before + 1, 0.01F);

  child.Down(0, {0, 0});
  before = height();
  child.Down(1, {3, 0});
  child.Move(1, {3, 5});
  child.Move(0, {0, -2});
  child.Wait(1);
  // The second finger's 5 upwards count for nothing, the first finger's 2 downwards count in full,
  // and the drift stands still for the second that the finger is held.
  EXPECT_NEAR(height(), before - 2, 0.01F);

  child.Move(0, {0, -7});
  // Together with the drag this takes the column past its lower end, and the next step brings it
  // round to the top. The move of 10 then does the same the other way.
  credits.Move(-7);
  game.Step();
  EXPECT_GT(height(), 20);
  credits.Move(10);
  game.Step();
  EXPECT_LT(height(), 5);
  child.Back();
  EXPECT_FALSE(room.Has("Column"));
}

TEST_F(Home, EveryTextFitsInEveryLanguage) {
  for (const char* language : {"en", "fr", "de", "es", "it", "pt"}) {
    game.environment.language = language;
    game.Relaunch();
    // The three screens are opened on top of each other, so that one search finds all their texts,
    // hidden ones too.
    for (const char* screen : {"GameUpdate", "DailyReward", "Credits"}) ScreenManager::LoadScreen(screen);
    game.Step(2);
    for (const Ref<Text>& text : FindAllOfType<Text>(Search::All)) EXPECT_TRUE(text->Fits()) << text->text;
    Text& notice = *FindOfType<DailyRewardScreen>()->GetNode().FindDeep("Reason")->Get<Text>();
    for (const char* id : {"no_internet", "try_after_some_time"}) {
      // These messages are not on the screen by themselves, so each is put into the notice to be
      // measured there.
      notice.text = platform::Localized(id, "");
      EXPECT_TRUE(notice.Fits()) << notice.text;
    }
    // Compares two truths: the title is the English one exactly when the language is English. A
    // translation that failed to load would otherwise pass, as the English text fits too.
    EXPECT_EQ(TextOf("Question/Title") == "Reset Game?", std::string(language) == "en");
  }
}

TEST_F(ScreenParts, OldDataIsOfferedForErasingUntilItIsErased) {
  const auto start = [this] {
    Node& updater = Template<>("tests/DataVersionPanel").Instantiate();
    Step();
    return Ref(updater);
  };
  StorageManager::Write("a.json", "{}");
  StorageManager::Write("b.json", "{}");
  const Ref<Node> updater = start();
  EXPECT_TRUE(updater->Find("Panel")->IsActive());
  updater->Get<GameUpdater>()->ResetData();
  EXPECT_TRUE(StorageManager::IsStorageEmpty());
  // The reset records the data version. That is why files written afterwards no longer bring up
  // the panel, though the storage is not empty.
  EXPECT_EQ(Service<Settings>().GetFloat("Version"), 17);

  StorageManager::Write("a.json", "{}");
  StorageManager::Write("b.json", "{}");
  EXPECT_FALSE(start()->Find("Panel")->IsActive());
}

TEST_F(ScreenParts, ARadioToggleIsReplacedButNeverSwitchedOff) {
  const auto toggles = Template<>("tests/RadioGroup").Instantiate().GetAllInChildren<Toggle>();
  const auto states = [&] {
    return fmt::format("{:d}{:d}{:d}", toggles[0]->IsOn(), toggles[1]->IsOn(), toggles[2]->IsOn());
  };
  EXPECT_EQ(states(), "100");
  toggles[2]->Click();
  EXPECT_EQ(states(), "001");
  // A second click on the toggle that is on must change nothing, or the group would be left at 000
  // with no choice.
  toggles[2]->Click();
  EXPECT_EQ(states(), "001");
}

TEST_F(ScreenParts, AnElementOfAnEndlessListGoesRoundOnlyPastItsBounds) {
  Node& element = Template<>("tests/ListElement").Instantiate();
  // The bounds are 5 either way and belong to the range, so 5.0 stays. Beyond them the element
  // moves by the full 10 and keeps its overshoot: 5.5 becomes -4.5, not -5.
  for (const auto& [from, to] : {std::pair(5.0F, 5.0F), {5.5F, -4.5F}, {-5.5F, 4.5F}}) {
    element.SetPosition({1, from, 0});
    Step();
    EXPECT_EQ(element.Position(), Vec3(1, to, 0));
  }
}

}  // namespace
}  // namespace lumo::shell
