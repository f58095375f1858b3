/*
 * Covers the plug-in's start, its analytics log, its localised texts and its advertisements. The
 * analytics tests run on the bare engine, as the log needs no plug-in, while those for texts and
 * advertisements use the fixture that has started it. Much of what is checked settles a frame
 * late, so tests look at a state both before and after a step.
 */
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/system/Strings.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsLog.h"
#include "platform/AnalyticsManager.h"
#include "platform/PlatformTest.h"
#include "platform/PluginResources.h"
#include "platform/ads/AdManager.h"
#include "platform/ads/NativeAdDelegate.h"
#include "platform/dialogs/LovingTheGame.h"
#include "platform/dialogs/RateUs.h"
#include "shell/storage/PlayerInfo.h"

namespace lumo::platform {
namespace {

using testing::ElementsAre;
using Analytics = EngineTest;
using Localisation = PlatformTest;
using Advertisements = PlatformTest;

TEST_F(EngineTest, ThePluginStartsOnce) {
  int starts = 0;
  PluginManager& plugin = Template<PluginManager>("screens/Plugin").Instantiate();
  // Adding IsReady counts a call only if the plug-in is ready by the time its listeners hear of
  // it. The second Init must not call them again.
  PluginManager::OnInitialize().Add(plugin, [&] { starts += plugin.IsReady(); });
  for (int i = 0; i < 2; ++i) plugin.Init(plugin, *plugin.Get<PluginResources>());
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(plugin.adManager->IsReady());
  EXPECT_TRUE(plugin.LovingTheGame);
  Step();
  EXPECT_TRUE(plugin.analyticsManager->IsReady());
}

TEST_F(EngineTest, OnlyVersionOneAsksForNoRating) {
  // The text of the version matters and not just its value: "1" and "1.0" ask for no rating,
  // "1.0.0" does.
  for (const auto& [version, asks] :
       {std::pair("1", false), {"1.0", false}, {"1.2.3", true}, {"1.0.0", true}, {"1.5", true}}) {
    Relaunch();
    // Set before Init, which decides whether the rating object exists.
    Service<shell::PlayerInfo>().currentLaunchVersion = version;
    PluginManager& plugin = Template<PluginManager>("screens/Plugin").Instantiate();
    plugin.Init(plugin, *plugin.Get<PluginResources>());
    EXPECT_EQ(static_cast<bool>(plugin.LovingTheGame), asks) << version;
  }
}

TEST_F(Analytics, NamesAreCleanedAndValuesKeptWithoutAnyPlugin) {
  AnalyticsManager::Builder(" Switch Scene ").Add("Scene Name", " a b").Add("Time", 1.5).Add("made for\t").Send();
  const auto events = Service<AnalyticsLog>().Events("Switch_Scene");
  ASSERT_EQ(events.size(), 1);
  // Names lose their outer blanks and get underscores for the inner ones, while the value " a b"
  // keeps its leading space. A name added without a value is logged as null.
  EXPECT_EQ(events[0].Dump(), R"({"Scene_Name":" a b","Time":1.5,"made_for":null})");
}

TEST_F(Analytics, TheLogStaysSmallAcrossLaunches) {
  for (int launch = 0; launch < 8; ++launch) {
    // Over the eight launches at least 8 * 150 * 1000 = 1.2 million characters are sent, while the
    // files left at the end must stay near two full logs.
    for (int i = 0; i < 150; ++i) AnalyticsManager::Builder("Long").Add("text", std::string(1000, 'x')).Send();
    Relaunch();
  }
  size_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(dataDir.Path())) bytes += file.file_size();
  EXPECT_GT(bytes, AnalyticsLog::kFullBytes);
  EXPECT_LT(bytes, 2 * AnalyticsLog::kFullBytes + 4000);
}

TEST_F(Localisation, FallsBackFromTheLanguageToEnglishToTheCaller) {
  // Each language takes two columns, a text and a sprite, as the second row lays down. Blanks
  // around a cell and quotes around its text are removed.
  const char* const table =
      "Language~German~~English~~French~\n"
      "\"2\"~Text~Sprite\n"
      " hello ~Hallo~~Hello~common/widgets/Star~ \"Salut\" ~no/such/sprite\n"
      "gap~Lücke~~Gap~~~\n"
      "own~####~~Own~~####~\n";
  // Korean is not in the table and gets the first language, German. The empty French "gap" falls
  // back to English, but "####" for "own" goes straight to the caller's fallback, although English
  // has a text.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"french", "hello", "Salut"}, {"English", "hello", "Hello"}, {"Korean", "hello", "Hallo"},
      {"French", "gap", "Gap"},     {"French", "own", "fallback"}, {"French", "other", "fallback"}};
  LocalizationManager texts;
  for (const auto& [language, id, expected] : cases) {
    texts.LoadData(table, language);
    EXPECT_EQ(texts.GetText(id, "fallback"), expected) << language << " " << id;
  }
  // The last load was French, whose sprite path leads nowhere, so the English one is used.
  EXPECT_EQ(texts.GetSprite("hello", {}).Name(), "Star");

  // In turn: nothing at all, a column count that is no number, the same kind of column twice, an
  // id given twice, a row too short for its languages, and a count that does not match the header.
  // Each leaves a table without texts.
  for (const char* malformed : {"", "L~English\nx~Text\na~A", "L~English\n2~Text~Text\na~A~B",
                                "L~English\n1~Text\na~A\na~B", "L~English~French\n1~Text\na~A", "L~English\n9~Text"}) {
    texts.LoadData(malformed, "French");
    EXPECT_EQ(texts.GetText("a", "fallback"), "fallback") << malformed;
  }
}

TEST_F(Localisation, TheShippedTableIsCompleteAndEveryTextFitsItsWidget) {
  for (const std::string_view row : SplitAt(Trim(*Service<Assets>().Read("screens/localization.csv")), '\n')) {
    if (row == "1~Text") continue;
    // Seven cells are the id and six languages, none of them empty. The row skipped above
    // describes the columns and is shorter.
    EXPECT_THAT(SplitAt(row, '~'), testing::AllOf(testing::SizeIs(7), testing::Each(testing::Ne("")))) << row;
  }
  for (const auto& [language, yes] : std::map<std::string, std::string>{
           {"en", "Yes"}, {"fr", "Oui"}, {"de", "Ja"}, {"es", "Sí"}, {"it", "Sì"}, {"pt", "Sim"}, {"fi", "Yes"}}) {
    // The language must be in place before the relaunch, as the plug-in's texts are loaded for the
    // new run. Finnish stands for a language without a column.
    environment.language = language;
    Relaunch();
    StartPlugin();
    EXPECT_EQ(Localized("yes", ""), yes);
    for (const char* name : {"Consent PrivacyPolicy", "ParentalGateAge", "ParentalGate", "Feedback", "AdCard"}) {
      Template<>(std::string("screens/") + name).Instantiate();
    }
    Plugin().UI.ShowRateUsDialog({});
    Plugin().Resources->RateUsStar.Instantiate().SetButtonText(Localized("enjoy", "") + " Lumo World?",
                                                               Localized("ok", ""), Localized("later", ""), {});
    Plugin().UI.showDialog("Lumo", Localized("exit_message", ""), {Localized("yes", ""), Localized("no", "")}, {});
    Step();
    // The dialogs are all open at once, so one pass covers their labels together with those of the
    // plug-in.
    for (const Ref<Text>& label : FindAllOfType<Text>()) {
      EXPECT_TRUE(label->Fits() && label->ShownFontSize() >= 0.4F) << label->text;
    }
  }
}

TEST_F(Advertisements, ARewardIsEarnedOnlyByWatchingToTheEnd) {
  using State = RewardedAdDelegate::State;
  Ref<RewardedAdDelegate> ad;
  std::vector<std::pair<std::string, State>> heard;
  // The listeners note the state at the moment of the event. "show" is heard before the state
  // changes, which is why the second showing still reports Skipped from the first.
  AdManager::RewardedAdShowEvent().Add(Plugin(), [&] { heard.emplace_back("show", ad->Status()); });
  AdManager::RewardedAdSkippedEvent().Add(Plugin(), [&] { heard.emplace_back("skipped", ad->Status()); });
  AdManager::RewardedAdCompletedEvent().Add(Plugin(), [&] { heard.emplace_back("completed", ad->Status()); });

  ASSERT_TRUE(Plugin().adManager->ShowRewardAd(ad));
  Ref<RewardedAdDelegate> second;
  // One advertisement is on screen already, so this is refused, yet the caller still gets the
  // delegate, in its Free state.
  EXPECT_FALSE(Plugin().adManager->ShowRewardAd("Character", second));
  EXPECT_EQ(second->Status(), State::Free);
  ad->Load();
  EXPECT_TRUE(ad->IsShowing());
  Tap("Close");

  ASSERT_TRUE(Plugin().adManager->ShowRewardAd(ad));
  // Left alone for 6.2 seconds the card closes by itself and the reward counts as earned.
  Wait(6.2F);
  EXPECT_FALSE(FindNode("RewardedAdCard"));
  EXPECT_THAT(heard, ElementsAre(std::pair("show", State::Loading), std::pair("skipped", State::Skipped),
                                 std::pair("show", State::Skipped), std::pair("completed", State::Rewarded)));
}

TEST_F(Advertisements, AnInterstitialAlwaysStopsShowing) {
  Ref<InterstitialAdDelegate> ad;
  ASSERT_TRUE(Plugin().adManager->ShowInterstitialAd(ad));
  EXPECT_EQ(ad, &InterstitialAdDelegate::GetDelegate(kDefaultPlacement));

  // This one cannot be shown, since the first is in the way.
  InterstitialAdDelegate& failing = InterstitialAdDelegate::GetDelegate("Other");
  failing.Show();
  // Show marks it as showing at once, even though it cannot appear, and the next frame takes that
  // back.
  EXPECT_TRUE(failing.IsShowing());
  Step();
  EXPECT_FALSE(failing.IsShowing());
  EXPECT_TRUE(ad->IsShowing());

  // Back closes the first one and reports that it was used. The second call finds nothing left to
  // close.
  EXPECT_TRUE(UIManager::OnBack());
  Step(2);
  EXPECT_FALSE(ad->IsShowing());
  EXPECT_FALSE(UIManager::OnBack());
}

TEST_F(Advertisements, ANativeOneNeedsAUnitIdAndGivesItsPiecesByType) {
  NativeAdDelegate::Init({{"Map", "unit"}}, "");
  // No placement was named and the default one has no unit id, so this fails at once. "Map" has
  // one, but its pieces arrive a frame later.
  EXPECT_EQ(Plugin().adManager->LoadNativeAd().Status(), NativeAdDelegate::State::Failed);
  NativeAdDelegate& ad = Plugin().adManager->LoadNativeAd("Map");
  EXPECT_FALSE(ad.GetStringData(AssetType::HeadlineText));
  Step();
  EXPECT_EQ(ad.GetStringData(AssetType::HeadlineText), "Lumo World");
  EXPECT_TRUE(ad.GetSpriteData(AssetType::Icon));
  // The icon is a single sprite, so the accessor for lists has nothing to give. Asking for it as a
  // text is an error by the caller and throws.
  EXPECT_TRUE(ad.GetSpritesData(AssetType::Icon).empty());
  EXPECT_THROW(ad.GetStringData(AssetType::Icon), std::invalid_argument);
  EXPECT_TRUE(ad.RegisterAssetObject(Node::Create("Headline"), AssetType::HeadlineText));
}

}  // namespace
}  // namespace lumo::platform
