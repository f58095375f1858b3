#include <string>

#include "engine/ui/Button.h"
#include "minigames/MiniGame.h"
#include "support/EngineTest.h"

namespace lumo::minigames {
namespace {

/// A game whose events are written down, in order, as they are raised.
struct Game : EngineTest {
  Node& holder = Node::Create("Game");
  MiniGame& game = holder.Add<MiniGame>();
  std::string heard;

  Game() {
    game.GameInitCallBack.Add(&game, [this] { heard += "init "; });
    game.GameStartCallBack.Add(&game, [this] { heard += "start "; });
    game.GameResetCallBack.Add(&game, [this] { heard += "reset "; });
    game.GameOverCallBack.Add(&game, [this] { heard += game.IsGameOver() ? "over-again " : "over "; });
  }
};

TEST_F(Game, WithoutAPlayButtonPlayStartsAtOnceAndEachGameOverIsAnnounced) {
  Step();
  EXPECT_EQ(heard, "init start ");
  game.SetIsGameOver(true);
  EXPECT_TRUE(game.IsGameOver());
  game.SetIsGameOver(true);
  EXPECT_EQ(heard, "init start over over-again ") << "the flag changes only after the game over is heard";
  game.Reset();
  EXPECT_EQ(heard, "init start over over-again reset start ");
  EXPECT_FALSE(game.IsGameOver());
  game.SetIsGameOver(false);
  EXPECT_EQ(heard, "init start over over-again reset start ") << "false only stores the flag";

  game.GainScore(3);
  game.Reset();
  game.GainScore(4);
  EXPECT_EQ(game.CurrentScore(), 7) << "no restart clears the score";
}

TEST_F(Game, APlayButtonStartsPlayAndHidesItself) {
  Node& button = Node::Create("Play", holder);
  game.playBtn = button.Add<Button>();
  Step();
  EXPECT_EQ(heard, "init ");
  game.playBtn->Click();
  EXPECT_EQ(heard, "init start ");
  EXPECT_FALSE(button.IsActiveSelf());
}

/// A panel that slides between two markers ten units apart.
struct Panel : EngineTest {
  Node& content = Node::Create("Content");
  Node& from = Node::Create("From");
  Node& to = Node::Create("To");
  Node& holder = Node::Create("Controller");
  MiniGameController* controller = nullptr;
  int started = 0;
  int ended = 0;

  Panel() {
    to.SetPosition({0, 10, 0});
    holder.SetActive(false);
    controller = &holder.Add<MiniGameController>();
    controller->contentTransform = content;
    controller->startTransform = from;
    controller->endTransform = to;
    controller->easeCurve = Ease::linear;
    holder.SetActive(true);
    controller->OnGameStarted.Add(controller, [this] { ++started; });
    controller->OnGameEnded.Add(controller, [this] { ++ended; });
  }
};

TEST_F(Panel, ItSlidesInForOneSecondAndEachCallTogglesIt) {
  controller->StartGame();
  EXPECT_TRUE(controller->IsMiniGameMoving());
  Step(29);
  EXPECT_NEAR(content.Position().y, 5, 0.01F) << "halfway after half a second";
  controller->StartGame();
  controller->EndGame();
  Step(30);
  EXPECT_EQ(content.Position(), Vec3(0, 10, 0));
  EXPECT_FALSE(controller->IsInsideScene()) << "it arrives on the last frame and is shown on the next";
  Step();
  EXPECT_TRUE(controller->IsInsideScene());
  EXPECT_FALSE(controller->IsMiniGameMoving());
  EXPECT_EQ(started, 1) << "calls during the slide were ignored";

  // Start on a shown panel puts it away, just as End does; two calls within the second make one slide.
  controller->StartGame();
  Step(10);
  controller->EndGame();
  Step(50);
  EXPECT_EQ(content.Position(), Vec3(0));
  EXPECT_FALSE(controller->IsInsideScene());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(started, 1);
}

TEST_F(Panel, ItMayComeInByItself) {
  Node& other = Node::Create("Other");
  other.SetActive(false);
  auto& self = other.Add<MiniGameController>();
  self.contentTransform = content;
  self.startTransform = from;
  self.endTransform = to;
  self.simulateTap = true;
  other.SetActive(true);
  Wait(1.1F);
  EXPECT_TRUE(self.IsInsideScene());
  EXPECT_EQ(content.Position(), Vec3(0, 10, 0));
}

}  // namespace
}  // namespace lumo::minigames
