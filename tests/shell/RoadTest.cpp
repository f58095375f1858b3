/*
 * Walks between the home screen, the island map, the room cards and the rooms, and checks what a
 * change of scene does to the history, the music, the advertisement and the room's config. Most
 * steps are taps. Where loads must overlap, be refused or be ignored, the tests call
 * GameManager_2::LoadScene themselves and follow SceneBuilder::IsSceneLoading to know where a load
 * stands. The manager and the builder outlive the scenes, so what they hold carries over from one
 * step to the next. The sound switch and the snow are checked across screens and launches too.
 */
#include "core/systems/InteractiveSystem.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/AnalyticsLog.h"
#include "platform/ads/HouseAds.h"
#include "shell/GameSceneDataScriptable.h"
#include "shell/SceneTransition.h"
#include "shell/ShellTest.h"
#include "shell/launchers/IONextScene.h"
#include "shell/launchers/SceneSelectionItem.h"
#include "shell/launchers/WorldSelectionItem.h"
#include "shell/portals/IOLift.h"

namespace lumo::shell {
namespace {

using Road = ShellTest;

const std::string kKitchen = "Apartment_Kitchen";

// Builds a new config at every call, so a test can add a key to its own without changing
// another's.
Json KitchenConfig() { return SceneConfigHelper::ForRoom(IslandNames::Apartment, kKitchen); }

TEST_F(Road, LeadsFromHomeToARoomAndBackPastOneAdvertisement) {
  const AudioSource& music = room.Get<AudioSource>("MenuMusic");
  EXPECT_FALSE(room.Has("Canvas/Back"));
  child.GoThrough("Canvas/Play");
  child.GoThrough("Islands/Apartment");
  EXPECT_EQ(music.volume, 1);
  child.GoThrough(kKitchen);
  EXPECT_EQ(room.Name(), kKitchen);
  // Home, the map, the island's cards and the kitchen make four entries.
  EXPECT_EQ(History(), 4);
  EXPECT_EQ(music.volume, 0);
  // The config is compared as text, so the order of its keys counts as well as their values.
  EXPECT_EQ(room.Hub().configData.Dump(),
            R"({"playMode":true,"sceneId":"Apartment_Kitchen","bundleName":"apartment","worldName":"Apartment",)"
            R"("nextSceneType":"GAME_SCENE"})");
  EXPECT_EQ(Service<platform::AnalyticsLog>().Events("World_Open").at(0)["world_id"].AsString(), "Apartment");

  int cards = 0;
  for (const char* scene : {"Apartment_Selection", "SelectionScreen", "HomeScreen"}) {
    child.Tap("Canvas/Back");
    bool isCardShown = false;
    game.WaitUntil(
        [&] {
          // The card may have gone again by the time the scene is at rest, so it is looked for at
          // each check and remembered.
          isCardShown = isCardShown || FindOfType<platform::AdCard>();
          // Back is ignored during a load, so the next tap has to wait until the builder is at
          // rest too.
          return !SceneBuilder::IsSceneLoading() && SceneBuilder::Instance()->IsAtRest();
        },
        "the scene");
    // Adds 1 for a way back that showed a card, so the three ways back must come to 1 in all.
    cards += isCardShown;
    EXPECT_EQ(room.Name(), scene);
    // The request for an advertisement must not stay in the config of the scene it led to.
    EXPECT_FALSE(room.Hub().configData.Has("showInterstitial"));
    EXPECT_EQ(music.volume, 1);
  }
  EXPECT_EQ(cards, 1);
  EXPECT_EQ(FindAllOfType<GameManager_2>(Search::All).size(), 1);
  EXPECT_EQ(FindAllOfType<SceneBuilder>(Search::All).size(), 1);
  EXPECT_EQ(GameManager_2::Count(), 6);
}

TEST_F(Road, TheHouseCardComesAtMostOncePerIntervalAndItsCloseButtonAnswersAtOnce) {
  const auto backFromTheKitchen = [&] {
    game.Open(kKitchen);
    child.Tap("Canvas/Back");
    // Looks for at most three seconds and stops at the first frame with a card. No card is a valid
    // answer here, so running out of time returns false and does not fail the test.
    for (int frame = 0; frame < 3 * kFramesPerSecond && !FindOfType<platform::AdCard>(); ++frame) game.Step();
    return static_cast<bool>(FindOfType<platform::AdCard>());
  };
  ASSERT_TRUE(backFromTheKitchen());
  child.Tap("AdCard/Card/Close");
  // Looked for right after the tap, with no wait between, since the button must not hold the child
  // up.
  EXPECT_FALSE(FindOfType<platform::AdCard>()) << "the card waits before it closes";
  game.WaitForScene();
  EXPECT_EQ(room.Name(), "Apartment_Selection");

  EXPECT_FALSE(backFromTheKitchen()) << "a second card within the interval";
  game.WaitForScene();
  child.Wait(static_cast<float>(GameManager_2::Instance().InterstitialInterval()));
  EXPECT_TRUE(backFromTheKitchen());
}

TEST_F(Road, EveryListedRoomHasItsIslandItsCardWithAPictureAndOnePortal) {
  const GameSceneDataScriptable& tables = GameManager_2::Instance().GameSceneData();
  ASSERT_EQ(tables.scenesData.size(), 18);
  EXPECT_EQ(tables.scenesData[IOLift::kIslandPosition].islandName, IslandNames::Clinic);
  for (const SceneNamesWithIsland& island : tables.scenesData) {
    SCOPED_TRACE(island.levelSelectScene);
    // The rooms of the island before end on its card screen, so each round starts from the map
    // again.
    game.Open(tables.worldSelectionScene);
    EXPECT_EQ(FindAllOfType<WorldSelectionItem>().size(), 20);
    child.GoThrough(fmt::format("Islands/{}", NameOf(island.islandName)));
    ASSERT_EQ(room.Name(), island.levelSelectScene);
    for (const auto& [name] : island.sceneName) {
      // The tables may name a room that has no scene. Such a room must have no card either, and
      // the rest of the round is skipped for it.
      ASSERT_EQ(room.Has(name), SceneExists(name)) << name;
      if (!SceneExists(name)) continue;
      EXPECT_TRUE(room.Get<SpriteRenderer>(name + "/Card/Picture").sprite) << name;
      child.GoThrough(name);
      EXPECT_EQ(room.Hub().sceneId, name);
      EXPECT_EQ(SceneConfigHelper::GetWorldName(room.Hub().configData), island.islandName);
      EXPECT_EQ(FindAllOfType<Portal>().size(), 1) << name;
      // Together with the count above, this means that a Clinic room has the lift as its one
      // portal, and a room elsewhere has some other kind.
      EXPECT_EQ(static_cast<bool>(FindOfType<IOLift>()), island.islandName == IslandNames::Clinic) << name;
      GoBack();
    }
  }
}

TEST_F(Road, ASwipeOnAnIslandScrollsAndASecondFingerOpensNothing) {
  game.Open("SelectionScreen");
  const float before = room.Hub().cameraPosition.x;
  child.Down(0, "Islands/School");
  child.Move(0, "Islands/Apartment");
  child.Down(1, "Islands/Clinic");
  child.Up(1);
  // The first finger went down on School and lifts over Apartment after scrolling, so neither
  // island may take it as a tap.
  child.Up(0);
  EXPECT_GT(room.Hub().cameraPosition.x, before + 10);
  EXPECT_FALSE(SceneBuilder::IsSceneLoading());
}

TEST_F(Road, ARoomStaysCoveredForFiveSecondsDuringWhichBackAndOtherLoadsAreIgnored) {
  const float start = GameTime();
  GameManager_2::LoadScene(kKitchen, KitchenConfig());
  while (SceneBuilder::IsSceneLoading()) {
    // Both calls are made on every pass while the room is covered. If one of them got through, the
    // room's name or the history at the end would differ.
    GameManager_2::LoadScene("SelectionScreen");
    child.Back();
  }
  // The lower bound lies just under five seconds to allow for rounding in the summed frame times.
  EXPECT_THAT(GameTime() - start, testing::AllOf(testing::Ge(4.99F), testing::Lt(5.5F)));
  EXPECT_EQ(room.Name(), kKitchen);
  EXPECT_EQ(History(), 2);

  game.WaitForScene();
  // Loading the room that is already open adds no entry to the history.
  GameManager_2::LoadScene(kKitchen, KitchenConfig());
  EXPECT_EQ(History(), 2);
}

TEST_F(Road, AnUnknownSceneIsRefusedAndTheRoomGoesOn) {
  game.Open(kKitchen);
  // The reference turns false if the hub is destroyed, which shows that the room was not torn down
  // for a scene that does not exist.
  const Ref<core::InteractiveSystem> hub = room.Hub();
  GameManager_2::LoadScene("Nowhere");
  child.Wait(2);
  EXPECT_TRUE(hub);
  EXPECT_EQ(History(), 3);
}

TEST_F(Road, OverlappingLoadsEachCloseTheirTransitionAndTheLatestSetsTheMusic) {
  GameManager_2::LoadScene(kKitchen, KitchenConfig().Set("showInterstitial", true));
  // At this point the kitchen is loaded but its transition is still on the screen, so the next
  // load starts a second one beside it.
  game.WaitUntil(std::not_fn(SceneBuilder::IsSceneLoading), "the first load");
  GameManager_2::LoadScene("SelectionScreen");
  game.Step();
  EXPECT_EQ(FindAllOfType<SceneTransition>().size(), 2);
  child.Wait(10);
  EXPECT_EQ(room.Name(), "SelectionScreen");
  EXPECT_FALSE(FindOfType<SceneTransition>());
  // The map wants the music at 1 and the kitchen at 0, so the end of the older transition must not
  // have the last word.
  EXPECT_EQ(room.Get<AudioSource>("MenuMusic").volume, 1);
}

TEST_F(Road, TheArrowsOpenTheNeighbouringRoomForPlayAndLeaveTheHistory) {
  const auto tapArrow = [this](const TypeInfo& type) {
    // The arrow is made by hand in the middle of the view and attached to the hub, so the same tap
    // works in whichever room is open.
    Node& arrow = Node::Create("Arrow", room.Hub().GetNode());
    arrow.SetPosition(WithZ(room.Hub().cameraPosition, -40));
    arrow.Add(type);
    room.Hub().Attach(arrow);
    child.GoThrough(arrow);
  };
  game.Open(kKitchen);
  tapArrow(IOPreviousScene::StaticType());
  EXPECT_TRUE(room.Hub().IsPlayMode());
  EXPECT_NE(SceneConfigHelper::GetWorldName(room.Hub().configData), IslandNames::None);
  tapArrow(IONextScene::StaticType());
  EXPECT_EQ(room.Hub().sceneId, kKitchen);
  // Two arrow steps have been made, yet one step back leads straight to the cards: the arrows left
  // no entries.
  GoBack();
  EXPECT_EQ(room.Name(), "Apartment_Selection");
}

TEST_F(Road, BackAtHomeAsksToExitOnlyAfterAMinuteAndAnAdvertisement) {
  // This early press is not kept for later: a minute on there is still no question. The second
  // press brings the advertisement first and then the question.
  child.Back();
  child.Wait(60);
  EXPECT_FALSE(room.Has("Row/Yes"));
  child.Back();
  EXPECT_TRUE(FindOfType<platform::AdCard>());
  game.WaitUntil([&] { return room.Has("Row/Yes"); }, "the question", 10);
  child.Wait(1);
  child.Tap("Row/Yes");
  child.Wait(0.5F);
  EXPECT_TRUE(game.GetEngine().WantsToQuit());
}

TEST_F(Road, TheSoundSwitchHoldsOnEveryScreenAndAfterARelaunch) {
  // The button shown is named after the present state: tapping SoundOn silences the game, and
  // tapping SoundOff brings the sound back.
  child.Tap("Corner/SoundOn");
  EXPECT_EQ(Service<Audio>().volume, 0);
  game.Restart();
  game.Open(kKitchen);
  EXPECT_EQ(Service<Audio>().volume, 0);
  child.Tap("SoundPack/SoundOff");
  EXPECT_EQ(Service<Audio>().volume, 1);
  EXPECT_TRUE(room.Has("SoundPack/SoundOn"));
  EXPECT_EQ(GameManager_2::Count(), 7);
}

TEST_F(Road, ItSnowsInRoomsInDecemberAndAtHomeInJanuaryToo) {
  // The columns are the month, snow at home and snow elsewhere, the last being looked for on the
  // map. December has both, January just the first, February none.
  for (const auto& [month, atHome, inRooms] : {std::tuple(12, true, true), {1, true, false}, {2, false, false}}) {
    RelaunchAt(DateTime::Of(2025, month, 10));
    EXPECT_EQ(room.Has("HomeScreen/Snow"), atHome) << month;
    game.Open("SelectionScreen");
    game.Step();
    EXPECT_EQ(room.Count("SnowFall"), inRooms ? 5 : 0) << month;
    ASSERT_EQ(room.Has("SnowButton"), inRooms) << month;
    if (!inRooms) continue;
    EXPECT_THAT(room.Position("SnowFall#2"), IsNear(Vec2(30, 7.68F)));
    child.Tap("SnowButton");
    EXPECT_FALSE(room.Has("SnowFall"));
    child.Tap("SnowButton");
    EXPECT_TRUE(room.Has("SnowFall"));
  }
}

TEST_F(Road, AHiddenRoomOpensForPlayAndAMarkerUnderTheManagerComesAlong) {
  Node::Create("Button").Add<GM_Delegate>().Play();
  game.WaitForScene();
  EXPECT_EQ(room.Name(), "SelectionScreen");

  const Ref<SceneObjectConnection> marker = Node::Create("SceneObjectConnect").Add<SceneObjectConnection>();
  // Under the manager, which lives on from scene to scene, the marker is not destroyed with the
  // map.
  marker->GetNode().SetParent(GameManager_2::Instance().GetNode());
  room.Get<core::IObject>("Islands/Apartment").TriggerHiddenScene(IslandNames::Bank, "Yard", "Vault", "bank");
  game.WaitForScene();
  EXPECT_TRUE(room.Hub().IsPlayMode());
  EXPECT_EQ(room.Hub().sceneId, "Vault");
  const std::vector<Json> opened = Service<platform::AnalyticsLog>().Events("Scene_Opened");
  // The event before the last one names the yard. With fewer than two events the unsigned index
  // would wrap round, and at() would throw instead of reading outside the list.
  EXPECT_EQ(opened.at(opened.size() - 2)["scene_id"], "Bank_Yard");
  EXPECT_TRUE(marker);
  GoBack();
  EXPECT_EQ(room.Name(), "SelectionScreen");
}

}  // namespace
}  // namespace lumo::shell
