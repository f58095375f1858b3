/*
 * Checks when the rating prompt appears during play and what each choice of stars leads to. Rooms
 * are entered through the game's own scene loading, and a child's fingers and waiting times drive
 * the clock. What a choice leaves behind is read from the opened pages, the dialogs and the stored
 * rating.
 */
#include "engine/scene/Scene.h"
#include "engine/system/Browser.h"
#include "engine/system/Http.h"
#include "engine/ui/Text.h"
#include "platform/OnlineServices.h"
#include "platform/PluginManager.h"
#include "platform/dialogs/LovingTheGame.h"
#include "play/Town.h"
#include "shell/GameManager_2.h"
#include "shell/SceneBuilder.h"
#include "support/GameTest.h"

namespace lumo::platform {
namespace {

constexpr const char* kRoom = "Apartment_Kitchen";

/// The whole game, from its home screen.
class Rating : public GameTest {
 protected:
  void GoHome() {
    game.Restart();
    Service<Http>().reachable = true;
    game.Open("HomeScreen");
  }

  void Enter(const std::string& scene) {
    shell::GameManager_2::LoadScene(scene, scene == kRoom ? play::ConfigurationFor(scene) : Json());
    game.WaitUntil([] { return !shell::SceneBuilder::IsSceneLoading(); }, scene);
  }

  static bool IsAsking() { return static_cast<bool>(FindNode("RateUS")); }
};

TEST_F(Rating, AsksAfterThreeMinutesInRoomsWhenNoFingerIsDown) {
  GoHome();
  Enter(kRoom);
  Enter(kRoom);
  child.Wait(170);
  EXPECT_FALSE(IsAsking());
  Enter("SelectionScreen");
  child.Wait(60);
  Enter(kRoom);
  child.Wait(27);
  // Some 257 seconds have been waited by now, 60 of them on the selection screen, and the prompt
  // is still away.
  EXPECT_FALSE(IsAsking());
  child.Down(0, {8, 6});
  child.Wait(10);
  child.Up(0);
  child.Wait(1.3F);
  EXPECT_FALSE(IsAsking());
  child.Wait(0.8F);
  // It comes between 1.3 and 2.1 seconds after the finger has been lifted.
  ASSERT_TRUE(IsAsking());
  EXPECT_EQ(FindNode("RateUS")->FindDeep("Title")->Get<Text>()->text, "Enjoying Lumo World?");

  child.Tap("Star4");
  child.Tap("Later");
  Enter(kRoom);
  child.Wait(5);
  EXPECT_FALSE(IsAsking());
  EXPECT_TRUE(PluginManager::Instance()->LovingTheGame);
  EXPECT_EQ(Service<Http>().RequestCount(), 0) << "the default settings open no connection";
}

TEST_F(Rating, TheStarsDecideWhereTheAnswerGoes) {
  // Four has to come last, since its rating survives the restart and keeps the prompt away in the
  // final part. Two stars lead to the feedback dialog, three to neither dialog nor page, four to
  // the store page.
  for (const int stars : {2, 3, 4}) {
    SCOPED_TRACE(stars);
    GoHome();
    Service<OnlineServices>().storePage = "https://store.test/lumo";
    Service<OnlineServices>().feedbackEndpoint = "https://maker.test/feedback";
    Enter(kRoom);
    game.WaitUntil(IsAsking, "the prompt", 200);
    child.Wait(0.5F);
    // The later tap on a star replaces this one.
    child.Tap("Star5");
    child.Tap("Star" + std::to_string(stars));
    child.Tap("Submit");
    EXPECT_FALSE(IsAsking() || PluginManager::Instance()->LovingTheGame);
    EXPECT_EQ(static_cast<bool>(FindNode("Feedback")), stars == 2);
    EXPECT_EQ(Service<Browser>().Opened().size(), stars == 4);
    EXPECT_EQ(LovingTheGame::IsRated(), stars == 4);
    EXPECT_EQ(shell::GameManager_2::Count() == 0, stars < 4);
  }
  GoHome();
  Enter(kRoom);
  child.Wait(190);
  EXPECT_FALSE(IsAsking());
}

}  // namespace
}  // namespace lumo::platform
