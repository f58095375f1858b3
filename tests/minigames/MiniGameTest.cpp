/*
 * Drives the mini-game components frame by frame and checks which events they raise, in what order
 * and how often. Each fixture builds its nodes in code and hooks up listeners that append words to
 * a string or count calls, so a test can compare the order as well as the number. Time passes
 * through Step and Wait, which makes the frame counts in the tests part of what is checked. Calls
 * such as SetIsGameOver and Reset, by contrast, take effect at once and are checked without a
 * step.
 */
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerArea.h"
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
    // The listeners are added before the first Step, because that step already raises init and,
    // without a play button, start.
    game.GameInitCallBack.Add(&game, [this] { heard += "init "; });
    game.GameStartCallBack.Add(&game, [this] { heard += "start "; });
    game.GameResetCallBack.Add(&game, [this] { heard += "reset "; });
    // Reads the flag in the middle of the event: a first game over still finds it false and writes
    // "over ", a second finds it true and writes "over-again ".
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

  // 3 before the restart and 4 after it make 7; a score cleared by Reset would read 4.
  game.GainScore(3);
  game.Reset();
  game.GainScore(4);
  EXPECT_EQ(game.CurrentScore(), 7) << "no restart clears the score";
}

TEST_F(Game, APlayButtonStartsPlayAndHidesItself) {
  Node& button = Node::Create("Play", holder);
  // The button must be in place before the first Step, since its presence is what holds back the
  // start: that step then gives "init " alone.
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
    // The holder stays inactive while the fields are filled, so that the controller first becomes
    // active with its content, markers and curve already set.
    holder.SetActive(false);
    controller = &holder.Add<MiniGameController>();
    controller->contentTransform = content;
    controller->startTransform = from;
    controller->endTransform = to;
    // A linear curve makes the position proportional to time, so half the time can be checked as
    // half of the ten units.
    controller->easeCurve = Ease::linear;
    holder.SetActive(true);
    controller->OnGameStarted.Add(controller, [this] { ++started; });
    controller->OnGameEnded.Add(controller, [this] { ++ended; });
  }
};

TEST_F(Panel, ItSlidesInForOneSecondAndEachCallTogglesIt) {
  controller->StartGame();
  EXPECT_TRUE(controller->IsMiniGameMoving());
  // Ten units in sixty frames is about 0.17 a frame, so the tolerance of 0.01 tells one frame from
  // the next. Being at 5 after 29 steps means that the slide runs one frame ahead of the steps.
  Step(29);
  EXPECT_NEAR(content.Position().y, 5, 0.01F) << "halfway after half a second";
  controller->StartGame();
  controller->EndGame();
  // 29 and 30 steps make 59, which with the frame gained at the start is the full sixty.
  Step(30);
  EXPECT_EQ(content.Position(), Vec3(0, 10, 0));
  EXPECT_FALSE(controller->IsInsideScene()) << "it arrives on the last frame and is shown on the next";
  Step();
  EXPECT_TRUE(controller->IsInsideScene());
  EXPECT_FALSE(controller->IsMiniGameMoving());
  EXPECT_EQ(started, 1) << "calls during the slide were ignored";

  // Start on a shown panel puts it away, just as End does; two calls within the second make one slide.
  controller->StartGame();
  // 10 and 50 steps make 60: 59 to arrive and one for the state to change. If EndGame restarted
  // the slide or turned it round, the panel would not be back at the start by then.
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
  // Set while the node is still inactive, so that activation alone brings the panel in, with no
  // call to StartGame.
  self.simulateTap = true;
  other.SetActive(true);
  // A little more than the one-second slide, to leave room for the frame after arrival in which
  // the panel counts as inside.
  Wait(1.1F);
  EXPECT_TRUE(self.IsInsideScene());
  EXPECT_EQ(content.Position(), Vec3(0, 10, 0));
}

/// Four arrows in a row, and a game that shows them only during play.
struct Arrows : EngineTest {
  Camera& camera = Make<Camera>();
  Node& holder = Node::Create("Game");
  Node& pad = Node::Create("Arrows", holder);
  MiniGameInputSystem& arrows = pad.Add<MiniGameInputSystem>();
  std::string heard;

  Arrows() {
    // Pairs each node name with the address of the field it belongs to, so that one loop can both
    // build the arrow and fill the reference.
    const std::pair<const char*, Ref<PointerArea>*> named[] = {{"Left", &arrows.leftTrigger},
                                                               {"Right", &arrows.rightTrigger},
                                                               {"Up", &arrows.upTrigger},
                                                               {"Down", &arrows.downTrigger}};
    // Raised by 3 before each use, so the arrows stand at -3, 0, 3 and 6.
    float x = -6;
    for (const auto& [name, trigger] : named) {
      Node& arrow = Node::Create(name, pad);
      arrow.SetPosition({x += 3, 0, 0});
      *trigger = arrow.Add<PointerArea>();
      (*trigger)->size = {2, 2};
    }
    arrows.leftPressedCallback.Add(&arrows, [this] { heard += "left "; });
    arrows.rightPressedCallback.Add(&arrows, [this] { heard += "right "; });
    arrows.upPressedCallback.Add(&arrows, [this] { heard += "up "; });
    arrows.downPressedCallback.Add(&arrows, [this] { heard += "down "; });
  }
  Vec2 At(Ref<PointerArea> arrow) { return arrow->ScreenCenter(); }
};

TEST_F(Arrows, EachHeldArrowIsHeardEveryFrameInTheirOrderAndOnlyDuringPlay) {
  MiniGame& game = holder.Add<MiniGame>();
  Step();
  ASSERT_TRUE(pad.IsActiveSelf()) << "play starts at once without a play button";
  // Down is pressed before left, yet left is heard first: the order is that of the arrows, not of
  // the presses.
  Service<Input>().Press(1, At(arrows.downTrigger));
  Service<Input>().Press(2, At(arrows.leftTrigger));
  Step();
  // Drops what was heard in the frame that took in the presses, so that the next two steps are
  // counted from a steady state.
  heard.clear();
  Step(2);
  EXPECT_EQ(heard, "left down left down ");

  // Slid off one arrow onto another, and lifted from the other.
  Service<Input>().Move(1, At(arrows.upTrigger));
  Service<Input>().Lift(2, At(arrows.leftTrigger));
  Step();
  heard.clear();
  Step();
  EXPECT_EQ(heard, "up ");

  // Over, the arrows are put away and heard no more, though the finger stays; play again brings them back.
  game.SetIsGameOver(true);
  // No step comes between, so the arrows must be hidden within the call itself; Reset below must
  // show them again just as directly.
  EXPECT_FALSE(pad.IsActiveSelf());
  heard.clear();
  Step(2);
  EXPECT_EQ(heard, "");
  game.Reset();
  EXPECT_TRUE(pad.IsActiveSelf());
  Step(2);
  // Asks merely that the held arrow is heard again within two frames, not how many times.
  EXPECT_NE(heard.find("up"), std::string::npos);
  Service<Input>().Lift(1, At(arrows.upTrigger));
  Step();
  heard.clear();
  Step();
  EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace lumo::minigames
