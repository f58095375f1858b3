/*
 * Runs the plug-in's promotions, link redirects, package downloads and cached fetches against a
 * loopback HTTP server, whose answers the tests swap while they run. The server outlives a
 * relaunch of the engine, so its hit counts add up over several runs and show what came from the
 * network and what from disk. Tests of the strip go through AskForStrip, which starts a new run
 * each time; the others work in the run that the base class began. Links that leave the app are
 * read back from the list of opened pages, in some cases after digits typed at a gate.
 */
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/system/Http.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "platform/AssetManager.h"
#include "platform/PlatformTest.h"
#include "platform/Utilities.h"
#include "platform/dialogs/Overlay.h"
#include "platform/promotion/MoreAppsThumb.h"
#include "platform/promotion/URLRedirect.h"
#include "support/LoopbackServer.h"
#include "support/TestVideo.h"

namespace lumo::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Manner = LoopbackServer::Manner;

constexpr const char* kVersion = "/versionInfo/LumoWorld_GP.txt";
constexpr const char* kList = "/xmlForThumbs/LumoWorld_GP.xml";
constexpr const char* kVideos = "/VideoMoreapps/xmlForVideos/LumoWorld_Android.xml";

class Promotion : public PlatformTest {
 protected:
  // The base class constructor has already started the plug-in when this body runs, and the server
  // member has been built in between. Tests that never relaunch therefore use a plug-in that
  // started before this file was written.
  Promotion() {
    WriteFile(dataDir.Path() + "/services.json", Json::Object({{"promotionEndpoint", server.Url()}}).Dump());
    server.Serve(kVersion, "1");
    server.Serve(kList, StripOf({"a", "b"}));
    for (const char* picture : {"/a.png", "/b.png", "/c.png"}) server.Serve(picture, Texture(8, 8, kWhite).ToPng());
  }

  // StripOf({"c", "a", "c"}) gives three Bottom entries in that order, the first and last alike.
  // Picture and link are both built from the name, so a test can tell from the opened page which
  // entry was tapped.
  std::string StripOf(const std::vector<std::string>& games) const {
    std::string list;
    for (const std::string& game : games) {
      list += fmt::format(R"(<Bottom Imagelink="{}/{}.png" ImageClicklink="https://store.test/?id={}"/>)", server.Url(),
                          game, game);
    }
    return "<LOAD><Icon>" + list + "</Icon></LOAD>";
  }

  /// In a new run.
  Ref<Node> AskForStrip() {
    Relaunch();
    StartPlugin();
    Node& strip =
        Template<>("screens/PromotionStrip").Instantiate({.parent = Template<>("common/Screen").Instantiate()});
    // The strip is handed over together with its content node, which is looked up at any depth
    // below it.
    Plugin().MoreAppsThumb->DisplayMoreAppsThumb_Scroll(strip.FindDeep("Content"), strip, 1);
    return strip;
  }

  bool Shows(const std::string& name) {
    return StepUntil(*engine, [&] { return static_cast<bool>(FindNode(name)); });
  }

  // The set puts the names in order, since a directory is listed in no particular order and the
  // tests compare exact sequences. A folder that does not exist sets the error code and yields an
  // empty list instead of throwing.
  static std::vector<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    std::error_code missing;
    for (const auto& file : std::filesystem::directory_iterator(folder, missing)) names.insert(file.path().filename());
    return {names.begin(), names.end()};
  }

  void Run(Routine routine) {
    // The handle turns false once the routine has ended, so the caller continues with its results
    // in place.
    const RoutineHandle running = Plugin().StartRoutine(std::move(routine));
    ASSERT_TRUE(StepUntil(*engine, [&] { return !running; }));
  }

  LoopbackServer server;
};

TEST_F(Promotion, TheStripIsCachedUntilTheVersionChanges) {
  AskForStrip();
  ASSERT_TRUE(Shows("MoreApps2"));
  Tap("MoreApps2");
  // The referrer is joined with "&" because the link already has a query. Its value is
  // percent-encoded, %3D for "=" and %26 for "&", so it stays one parameter.
  EXPECT_THAT(Opened(),
              ElementsAre("https://store.test/?id=b&referrer=utm_source%3Dlumoworld-icon%26utm_campaign%3Dmoreapps"));

  // The list changes but the version stays "1", so this run must still show the two old entries
  // from disk.
  server.Serve(kList, StripOf({"c", "a", "c"}));
  AskForStrip();
  ASSERT_TRUE(Shows("MoreApps2"));
  // One hit for the list and one for a.png, both from the first run: the second run asked for
  // neither.
  EXPECT_EQ(server.Hits(kList) + server.Hits("/a.png"), 2);

  server.Serve(kVersion, "2");
  AskForStrip();
  ASSERT_TRUE(Shows("MoreApps3"));
  // The new list names c twice and no longer names b. Three thumbs therefore share two files,
  // b.png is removed, and c.png is fetched once for both of its entries.
  EXPECT_THAT(FilesIn(MoreAppsThumb::ThumbsCachePath()), ElementsAre("a.png", "c.png"));
  EXPECT_EQ(server.Hits("/c.png"), 1);
  EXPECT_EQ(Service<Settings>().GetString("version"), "2");
}

TEST_F(Promotion, RubbishNeverSpoilsTheCacheAndADamagedCacheIsFetchedAgain) {
  AskForStrip();
  ASSERT_TRUE(Shows("MoreApps2"));
  server.Serve(kVersion, "<html>Log in</html>");
  // A page that is no list, a list cut off in the middle and an empty answer. After each one the
  // strip still shows its two cached entries, and the stored version stays "1" although the server
  // now answers with something else.
  for (const char* rubbish : {"<html>Log in</html>", "<LOAD><Icon>", ""}) {
    server.Serve(kList, rubbish);
    AskForStrip();
    ASSERT_TRUE(Shows("MoreApps2")) << rubbish;
    EXPECT_EQ(Service<Settings>().GetString("version"), "1");
  }

  server.Serve(kVersion, "1");
  server.Serve(kList, StripOf({"a", "broken", "c"}));
  server.Serve("/broken.png", "not a picture");
  // The version matches again, so the damaged file on disk is the one reason left to fetch the
  // list.
  WriteFile(MoreAppsThumb::XMLForThumbsPath() + "/moreApps.xml", "<LO");
  AskForStrip();
  ASSERT_TRUE(Shows("MoreApps1"));
  // When the first thumb shows, b.png is still there from the earlier list, broken.png has not
  // been kept because it is no picture, and c.png, which comes after it, has not been asked for.
  EXPECT_THAT(FilesIn(MoreAppsThumb::ThumbsCachePath()), ElementsAre("a.png", "b.png"));
  EXPECT_EQ(server.Hits("/c.png"), 0);
}

TEST_F(Promotion, TheStripKeepsTryingForAsLongAsItsPanelExists) {
  server.Serve(kList, "", 503);
  Ref<Node> strip = AskForStrip();
  // A second hit on the list within the same run is the retry after the 503 answer. Until a list
  // arrives the strip stays inactive.
  ASSERT_TRUE(StepUntil(*engine, [&] { return server.Hits(kList) == 2; }));
  EXPECT_FALSE(strip->IsActive());
  // Nothing is relaunched here: the retries that are already going on must pick up the good list.
  server.Serve(kList, StripOf({"a"}));
  ASSERT_TRUE(Shows("MoreApps1"));

  server.Serve(kVersion, "2");
  server.Serve(kList, "<LOAD/>");
  strip = AskForStrip();
  strip->Destroy();
  // Twelve seconds' worth of frames, counted in frames and not in real time, which leaves room for
  // retries that should no longer come.
  const int until = FrameCount() + 12 * kFramesPerSecond;
  ASSERT_TRUE(StepUntil(*engine, [&] { return FrameCount() > until; }));
  // The count belongs to the present run, since the first one alone asked for the list three times
  // or more. Two requests leave room for the version and the list, but not for another try.
  EXPECT_LE(Service<Http>().RequestCount(), 2);
}

// Needs no engine or server, as the parser works on the text alone.
TEST(PromotionListTest, UnsafeAndIncompleteEntriesAreLeftOutAndNumbersBounded) {
  const auto list = PromotionList::Parse(R"(<LOAD>
      <Img priority="2000000000" scale="9" Imagelink="http://h/a.png" ImageClicklink="http://h"/>
      <Img priority="-1" scale="1" Imagelink="http://h/a.png" ImageClicklink="http://h"/>
      <Img priority="many" scale="1" Imagelink="http://h/a.png" ImageClicklink="http://h"/>
      <Img priority="1" scale="nan" Imagelink="http://h/a.png" ImageClicklink="http://h"/>
      <Icon>
        <Bottom Imagelink="http://h/.." ImageClicklink="http://h"/>
        <Bottom Imagelink="http://h/" ImageClicklink="http://h"/>
        <Bottom Imagelink="file:///etc/a.png" ImageClicklink="http://h"/>
        <Bottom Imagelink="http://h/a.png" ImageClicklink="file:///bin/sh"/>
        <Bottom Imagelink="http://h/a.png"/>
        <Bottom Imagelink="http://h/../../good.png" ImageClicklink="http://h"/>
      </Icon></LOAD>)")
                        .value();
  // Of the four Img entries the first stays, with its priority lowered to the highest allowed and
  // its scale of 9 to 1. The negative priority, the priority that is no number and the scale "nan"
  // each drop their entry.
  ASSERT_EQ(list.xmlContents.size(), 1);
  EXPECT_EQ(list.xmlContents[0].priority, PromotionList::kHighestPriority);
  EXPECT_EQ(list.xmlContents[0].scale, 1);
  // Dropped are the pictures whose last path part is ".." or empty, the file: addresses on either
  // side, and the entry without a link. The last one stays in spite of its "../..", because the
  // cache name is taken from the final part, good.png.
  ASSERT_EQ(list.xmlContents_scroll.size(), 1);
  EXPECT_EQ(CacheFileName(list.xmlContents_scroll[0].Imagelink), "good.png");
}

TEST_F(Promotion, TheSinglePictureRotatesByWeightAndGuardsItsPagesLinks) {
  server.Serve(kList, fmt::format(R"(<LOAD>
      <Img priority="3" scale="0.25" Align="bottom-left" Imagelink="{0}/a.png" ImageClicklink="https://page.test/a"/>
      <Img priority="1" scale="0.25" Align="bottom-left" Imagelink="{0}/b.png" ImageClicklink="https://page.test/b"/></LOAD>)",
                                  server.Url()));
  Node& screen = Template<>("common/Screen").Instantiate();
  MoreAppsThumb& thumb = *Plugin().MoreAppsThumb;
  // No scene has the index -1, and neither has the test's own.
  thumb.DisplayMoreAppsThumb(screen.Get<Canvas>(), -1);
  ASSERT_TRUE(Shows("MoreApps"));
  // Which picture shows depends on the stored index, so the expected page is read from the current
  // content and not fixed to a or b.
  const std::string page = thumb.GetXmlContent()->buttonClickLink;
  Tap("MoreApps");
  EXPECT_THAT(Opened(), ElementsAre(page));

  std::multiset<int> weights;
  // Weights 3 and 1 make a round of four turns, in which a comes up three times and b once,
  // wherever the round begins. The multiset sorts them to 1, 3, 3, 3.
  for (int turn = 0; turn < 4; ++turn) {
    weights.insert(thumb.GetXmlContent()->priority);
    Service<Settings>().SetInt("index", Service<Settings>().GetInt("index") + 1);
  }
  EXPECT_THAT(weights, ElementsAre(1, 3, 3, 3));
  // Four steps up from zero or more would leave at least 4, so a value of 1 shows that the index
  // has been brought back into its range on the way.
  EXPECT_EQ(Service<Settings>().GetInt("index"), 1);

  Service<OnlineServices>().linkMarker = "cdn.";
  EXPECT_EQ(thumb.RedirectURL("https://page.test/back"), "");
  EXPECT_FALSE(Overlay::Front());
  EXPECT_EQ(thumb.RedirectURL("https://cdn.store.test"), "");
  TypeAtGate("1990");
  EXPECT_THAT(Opened(), ElementsAre(page, "https://store.test"));
}

TEST_F(Promotion, TheVideoPanelShowsOnlyAVideoThatPlays) {
  server.Serve("/v.mp4", TestVideo());
  // The first entry must be passed over for its file: address. The slow answer keeps the panel
  // without a video long enough for the early click below to matter.
  server.Serve(kVideos,
               fmt::format(R"(<LOAD><Link AppName="Bad" VideoLink="file:///v.mp4" AppLink="https://store.test/?bad"/>
      <Link AppName="Farm" VideoLink="{}/v.mp4" AppLink="https://store.test/?farm"/></LOAD>)",
                           server.Url()),
               200, Manner::Slow);
  Node& panel = Template<>("screens/PromotionVideo").Instantiate({.parent = Template<>("common/Screen").Instantiate()});
  panel.Send("OnPointerClick");
  // A click before there is a video to show must neither raise the gate nor bring up the frame.
  EXPECT_FALSE(Overlay::Front() || FindNode("Frame"));

  ASSERT_TRUE(Shows("Frame"));
  EXPECT_EQ(panel.GetInChildren<Text>()->text, "Farm");
  EXPECT_TRUE(panel.GetInChildren<VideoPlayer>()->IsPlaying());
  Tap("Frame");
  TypeAtGate("1990");
  EXPECT_THAT(Opened(),
              ElementsAre(testing::StartsWith("https://store.test/?farm&referrer=utm_source%3Dvideo_moreapps")));
}

TEST_F(Promotion, TheGlobeAsksTheGateAndTheSceneLinkDoesNot) {
  Service<OnlineServices>().globeStorePage = "https://store.test/?globe";
  Service<OnlineServices>().islandStorePage = "https://store.test/?island";
  Template<>("screens/PromotionGlobe").Instantiate({.parent = Template<>("common/Screen").Instantiate()});
  Tap("PromotionGlobe");
  EXPECT_THAT(Opened(), IsEmpty());
  TypeAtGate("1990");
  URLRedirect& link = Make<URLRedirect>();
  link.Init();
  // The link's tap opens its page with no digits typed, whereas the globe's page had to wait for
  // the gate.
  EXPECT_TRUE(link.OnTap({}, 0));
  EXPECT_THAT(Opened(), ElementsAre(testing::StartsWith("https://store.test/?globe&referrer"),
                                    testing::StartsWith("https://store.test/?island&hl&referrer")));
}

TEST_F(Promotion, OnlyAWholePackageIsStoredAndThenNeverFetchedAgain) {
  const std::string package = Package::Encode({{"note", std::string(3000, 'x')}});
  server.Serve("/toys", package, 200, Manner::Slow);
  server.Serve("/cut", package, 200, Manner::CutShort);
  server.Serve("/error", package, 500);
  server.Serve("/rubbish", "<html/>");
  AssetManager manager(server.Url("/"));
  std::set<int> progress;
  manager.downloadProgress.Add(manager, [&](int percent) { progress.insert(percent); });
  // The first "toys" is stored. A body cut short, a whole body sent with status 500, a page that
  // is no package and a name that climbs out of the folder leave no file. The last "toys" is read
  // from disk, so its hits stay at one.
  for (const char* name : {"toys", "cut", "error", "rubbish", "../toys", "toys"})
    Run(manager.DownloadOrLoadAssetPackage(name));

  EXPECT_THAT(FilesIn(dataDir.Path() + "/DownloadedAssetBundles"), ElementsAre("toys"));
  EXPECT_EQ(server.Hits("/toys"), 1);
  EXPECT_THAT(manager.GetAssetNames(), ElementsAre("note"));
  EXPECT_EQ(manager.LoadAsset("note").value_or("").size(), 3000);
  // The slow answer arrives in pieces, so at least one report has to lie strictly between 0 and
  // 100.
  EXPECT_THAT(progress, testing::Contains(testing::AllOf(testing::Gt(0), testing::Lt(100))));
}

TEST_F(Promotion, ADownloadedPackagesFirstSceneReplacesThePresentOnes) {
  const std::string scene(Service<Assets>().Read(ScenePath("SplashScreenWithVideo")).value());
  // The contents are those of another, shipped scene, stored under the path of "Extra". The name
  // checked at the end can thus come only from the package.
  server.Serve("/extra", Package::Encode({{ScenePath("Extra"), scene}}));
  AssetManager manager(server.Url("/"));
  Run(manager.DownloadOrLoadAssetPackage("extra"));
  manager.LoadSceneFromBundle();
  Step();
  EXPECT_EQ(ActiveScene().Name(), "Extra");
}

TEST_F(Promotion, AFetchTriesTheCacheTheServerAndTheShippedFilesInTurn) {
  const auto fetch = [&](const std::string& path) {
    std::optional<std::string> got;
    // An empty answer becomes "none", which keeps it apart from a callback that has not run yet.
    Utilities::GetDataFromCacheOrInternetOrAssets(server.Url(), path, [&](auto data) { got = data.value_or("none"); });
    EXPECT_TRUE(StepUntil(*engine, [&] { return got.has_value(); }));
    return got.value_or("");
  };
  server.Serve("/news.txt", "first");
  EXPECT_EQ(fetch("news.txt"), "first");
  server.Serve("/news.txt", "second");
  // The server's text has changed, but the copy cached by the first fetch comes before it.
  EXPECT_EQ(fetch("news.txt"), "first");
  EXPECT_THAT(fetch("screens/terms.html"), testing::HasSubstr("Terms of Service"));
  EXPECT_EQ(fetch("missing.txt"), "none");
  // The path would lead to news.txt, which is both cached and served, yet it is refused because of
  // its "..".
  EXPECT_EQ(fetch("a/../news.txt"), "none");

  Service<OnlineServices>().probeAddresses = {server.Url("/down"), server.Url("/news.txt"), server.Url("/third")};
  bool online = false;
  Utilities::CheckInternetConnection([&](bool answer) { online = answer; });
  EXPECT_TRUE(StepUntil(*engine, [&] { return online; }));
  // The addresses are tried in order: /down is not served, /news.txt answers, and so the third is
  // never asked.
  EXPECT_EQ(server.Hits("/third"), 0);
}

}  // namespace
}  // namespace lumo::platform
