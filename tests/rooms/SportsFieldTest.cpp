#include "characters/CharacterBehaviour.h"
#include "characters/parts/CharacterHand.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "minigames/BallGames.h"
#include "minigames/Tennis.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using characters::CharacterHand;
using minigames::PlayArea_Ball;
using minigames::PlayArea_MiniGame;
using minigames::ScoreBoard;
using minigames::TennisCourt;
using minigames::TennisGame;

struct SportsField : WithGuests {
  SportsField() : WithGuests("School_SportsField") {}

  static ScoreBoard& Board(std::string_view side) {
    return play::Room::Get<ScoreBoard>(fmt::format("BlueCourt/{}", side));
  }
  static std::string Score(std::string_view side) { return Board(side).scoreText->text; }
  std::string Face(std::string_view side) { return Playing(fmt::format("BlueCourt/{}", side)); }

  void TapBoard(std::string_view side, int times) {
    for (int i = 0; i < times; ++i) {
      child.Tap(fmt::format("BlueCourt/{}", side));
      child.Wait(0.2F);
    }
  }

  /// Brings someone out of the drawer and onto an end of the blue court.
  void OntoCourt(const std::string& name, std::string_view end, const std::string& tab = "KidsTab") {
    const std::string court = fmt::format("BlueCourt/{}", end);
    Invite(name, room.Position(court).x, tab);
    child.Drag(name, court);
    child.Wait(1);
  }
};

struct BallGames : SportsField {
  /// Brings someone out of the drawer onto a ball spot, and waits for the ball.
  PlayArea_MiniGame& OntoSpot(const std::string& name, const std::string& spotName,
                              const std::string& tab = "KidsTab") {
    Invite(name, room.Position(spotName).x, tab);
    child.Drag(name, spotName);
    PlayArea_MiniGame& spot = room.Get<PlayArea_MiniGame>(spotName);
    game.WaitUntil([&] { return spot.IsBallWaiting(); }, "a ball on the spot", 3);
    child.Wait(0.6F);  // the arrow is up
    return spot;
  }

  /// Fixes the arrow where it is and the power at once: the weakest shot there is.
  void ShootSoftly(const std::string& spotName) {
    child.Tap(spotName);
    child.Tap(spotName);
  }

  /// Fixes the arrow once it points within those degrees, and shoots at nearly full power.
  void ShootHard(PlayArea_MiniGame& spot, float fromDegrees = 0, float toDegrees = 90) {
    game.WaitUntil(
        [&] {
          const float angle = spot.aimTransform->Angle();
          return angle >= fromDegrees && angle <= toDegrees;
        },
        "the arrow's swing", 3);
    child.Tap(spot.Name());
    game.WaitUntil([&] { return spot.BallForce() > spot.maxForce - 0.02F; }, "the power at its height", 3);
    child.Tap(spot.Name());
  }

  /// Waits until the ball lies still and the spot has placed the next one.
  void WaitForNextBall(PlayArea_MiniGame& spot) {
    const Ref<PlayArea_Ball> shot = spot.CurrentBall();
    game.WaitUntil([&] { return spot.IsBallWaiting() && spot.CurrentBall() != shot; }, "the next ball", 12);
  }
};

TEST_F(SportsField, TheBoardThatLeadsCheersEachTimeItTakesTheLeadAgain) {
  TapBoard("LeftBoard", 1);
  EXPECT_EQ(Score("LeftBoard"), "1");
  EXPECT_EQ(Face("LeftBoard"), "anim0");
  EXPECT_EQ(Face("RightBoard"), "anim1");
  EXPECT_EQ(room.TimesHeard("score beep"), 1);

  TapBoard("RightBoard", 2);  // level at 1, then ahead
  EXPECT_EQ(Face("RightBoard"), "anim0");
  EXPECT_EQ(Face("LeftBoard"), "anim1");
  EXPECT_TRUE(Board("RightBoard").IsWinning());
  EXPECT_FALSE(Board("LeftBoard").IsWinning());

  // The left board was overtaken once; leading again, it cheers again.
  const int cheers = room.TimesHeard("score cheer");
  TapBoard("LeftBoard", 2);
  EXPECT_EQ(Score("LeftBoard"), "3");
  EXPECT_EQ(Face("LeftBoard"), "anim0");
  EXPECT_EQ(Face("RightBoard"), "anim1");
  EXPECT_EQ(room.TimesHeard("score cheer"), cheers + 1);

  // Past 15 the leader comes round to nil, falls behind and sulks.
  TapBoard("LeftBoard", 13);
  EXPECT_EQ(Score("LeftBoard"), "0");
  EXPECT_EQ(Face("LeftBoard"), "anim1");
  EXPECT_EQ(Face("RightBoard"), "anim0");

  // The other court keeps its own score, and every score starts afresh at each visit.
  EXPECT_EQ(room.Get<ScoreBoard>("RedCourt/LeftBoard").CurrentScore(), 0);
  child.LeaveAndReturn();
  EXPECT_EQ(Score("LeftBoard"), "0");
  EXPECT_EQ(Score("RightBoard"), "0");
}

TEST_F(SportsField, TwoPlayersWithRacketsRallyUntilOneLetsGoOfHers) {
  OntoCourt("Omar", "LeftEnd");
  OntoCourt("Zoe", "RightEnd");
  ASSERT_TRUE(room.IsIn("Omar", "LeftEnd"));
  ASSERT_TRUE(room.IsIn("Zoe", "RightEnd"));
  TennisGame& game = room.Get<TennisGame>("BlueCourt");
  child.Wait(1);
  EXPECT_FALSE(game.IsPlaying()) << "nobody holds a racket";

  // Given the rackets, the two play; the ball passes the left racket with a pock.
  child.Drag("Racket", room.Get<CharacterHand>("Omar"));
  child.Wait(1);
  EXPECT_FALSE(game.IsPlaying());
  child.Drag("BlueRacket", room.Get<CharacterHand>("Zoe"));
  ASSERT_TRUE(room.IsIn("Racket", "Omar"));
  ASSERT_TRUE(room.IsIn("BlueRacket", "Zoe"));
  child.Wait(0.5F);
  EXPECT_TRUE(game.IsPlaying());
  EXPECT_TRUE(game.ball->IsActive());
  const Vec2 start = Vec2(game.ball->Position());
  child.Wait(6);
  EXPECT_NE(Vec2(game.ball->Position()), start);
  EXPECT_GT(room.TimesHeard("tennis pock"), 0);

  // Her racket taken away, the ball is put away until she holds one again.
  child.Drag("BlueRacket", Vec2(36, -6.4F));
  child.Wait(0.2F);
  EXPECT_FALSE(game.IsPlaying());
  EXPECT_FALSE(game.ball->IsActive());
  EXPECT_FALSE(room.Get<TennisCourt>("BlueCourt/RightEnd").IsReady());
  child.Drag("BlueRacket", room.Get<CharacterHand>("Zoe"));
  child.Wait(0.5F);
  EXPECT_TRUE(game.IsPlaying());

  // A third player is turned away from an end that has one.
  OntoCourt("Mei", "LeftEnd", "AdultsTab");
  EXPECT_FALSE(room.IsIn("Mei", "LeftEnd"));

  // Taken off the court, he leaves it empty and the rally ends.
  child.Drag("Omar", Vec2(18, -6));
  child.Wait(0.2F);
  EXPECT_FALSE(room.IsIn("Omar", "LeftEnd"));
  EXPECT_FALSE(room.Get<TennisCourt>("BlueCourt/LeftEnd").IsReady());
  EXPECT_FALSE(game.IsPlaying());

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Racket"), 2);
  EXPECT_EQ(room.Count("BlueRacket"), 2);
  EXPECT_EQ(room.Count("TennisBall"), 3);
}

TEST_F(SportsField, TheShedHidesATrophyThatStaysWhereItIsPut) {
  EXPECT_FALSE(IsInReach("Trophy"));
  child.Tap("Shed/Door");
  child.Wait(0.5F);
  ASSERT_TRUE(IsInReach("Trophy"));
  child.Drag("Trophy", Vec2(50, -6));
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Trophy"), 1);
  EXPECT_FALSE(room.IsIn("Trophy", "Shed"));
}

TEST_F(BallGames, ASoftKickRollsShortOfTheGoalAndAHardOneScoresOnce) {
  PlayArea_MiniGame& spot = OntoSpot("Zoe", "Goal");
  EXPECT_TRUE(room.IsIn("Zoe", "Goal"));
  EXPECT_EQ(room.Count("SpotFootball"), 1);
  EXPECT_TRUE(spot.aimTransform->IsActive());

  // A tap on the ball counts as one on the spot. Once shot, the arrow goes and taps do nothing until the next ball.
  const Ref<PlayArea_Ball> soft = spot.CurrentBall();
  child.Tap("SpotFootball");
  child.Tap("Goal");
  EXPECT_TRUE(soft->IsFlying());
  EXPECT_FALSE(spot.aimTransform->IsActive());
  EXPECT_FALSE(spot.powerbar->GetNode().IsActive());
  child.Tap("Goal");
  child.Wait(0.6F);
  EXPECT_FALSE(spot.aimTransform->IsActive()) << "the spent shot must not be taken up again";
  EXPECT_EQ(room.TimesHeard("ball kick"), 1);
  WaitForNextBall(spot);
  EXPECT_FALSE(soft) << "the ball that lay still has gone";
  EXPECT_EQ(room.TimesHeard("goal cheer"), 0);
  EXPECT_EQ(room.Count("SpotFootball"), 1);

  // Kicked hard at any angle, it goes in; it bounces off the net, but the goal counts once.
  const Ref<PlayArea_Ball> hard = spot.CurrentBall();
  ShootHard(spot);
  game.WaitUntil([&] { return !hard || hard->GoalMade(); }, "the goal", 3);
  ASSERT_TRUE(hard);
  EXPECT_EQ(room.TimesHeard("goal cheer"), 1);
  child.Wait(0.1F);
  EXPECT_GT(room.Get<ParticleSystem>("Goal/Confetti").ParticleCount(), 0);
  WaitForNextBall(spot);
  EXPECT_EQ(room.Count("SpotFootball"), 1);
  EXPECT_EQ(room.TimesHeard("goal cheer"), 1);

  // A second player is turned away from a spot that has one.
  Invite("Mei", room.Position("Goal").x - 3, "AdultsTab");
  child.Drag("Mei", "Goal");
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Mei", "Goal"));
  EXPECT_EQ(room.Count("SpotFootball"), 1);
}

TEST_F(BallGames, ABasketballCountsOnlyWhenItDropsThroughTheRing) {
  PlayArea_MiniGame& spot = OntoSpot("Omar", "Hoops");
  const Ref<PlayArea_Ball> soft = spot.CurrentBall();
  ASSERT_TRUE(soft);
  const Ref<CharacterHand> hand = soft->GetNode().Parent()->Get<CharacterHand>();
  ASSERT_TRUE(hand) << "a basketball is held";
  EXPECT_TRUE(hand->isLeftHand);
  EXPECT_FLOAT_EQ(soft->CeilingHeight(), -0.5F);

  // Thrown softly, it falls short of the ring, and the next one is in his hand again.
  ShootSoftly("Hoops");
  EXPECT_FALSE(soft->GetNode().Parent()->Get<CharacterHand>());
  EXPECT_FALSE(hand->Child());
  EXPECT_EQ(room.TimesHeard("ball throw"), 1);
  WaitForNextBall(spot);
  EXPECT_EQ(room.TimesHeard("goal cheer"), 0);
  EXPECT_EQ(hand->Child(), spot.CurrentBall());

  // Thrown hard and steep enough, it hits the board and drops through.
  ShootHard(spot, 57, 59);
  WaitForNextBall(spot);
  EXPECT_EQ(room.TimesHeard("goal cheer"), 1);
  EXPECT_EQ(room.Count("SpotBasketball"), 1);
}

// The ring counts a ball that comes down through it, never one that only rises into it from below.
TEST_F(BallGames, ARingCountsOnlyABallThatFallsThroughIt) {
  PlayArea_MiniGame& spot = OntoSpot("Omar", "Hoops");
  const Rect ring = spot.baskeCollider02->Bounds();
  const struct {
    const char* what;
    Vec2 from;
    Vec2 step;
    bool counts;
  } throws[] = {{"up into the ring from below", {ring.Center().x, ring.min.y - 0.2F}, {0, 0.13F}, false},
                {"dropped from above it", {ring.Center().x, ring.max.y + 0.9F}, {0, 0}, true}};
  for (const auto& [what, from, step, counts] : throws) {
    const Ref<PlayArea_Ball> ball = spot.CurrentBall();
    ASSERT_TRUE(ball) << what;
    const int cheers = room.TimesHeard("goal cheer");
    ball->SetParent(nullptr);
    ball->SetPosition(Vec3(from, ball->Position().z));
    ball->SetUpSimulation(spot, ball->Position().z, Vec3(step, 0));
    child.Wait(1.5F);
    EXPECT_EQ(room.TimesHeard("goal cheer"), cheers + (counts ? 1 : 0)) << what;
    WaitForNextBall(spot);
  }
}

TEST_F(BallGames, NoBallOutlivesItsPlayerOrComesBackWithTheRoom) {
  PlayArea_MiniGame& goal = OntoSpot("Zoe", "Goal");
  OntoSpot("Omar", "Hoops");
  ASSERT_EQ(room.Count("SpotBasketball"), 1);

  // Taken off while her ball flies, she takes the game with her: the ball goes, and no new one comes.
  ShootHard(goal);
  child.Drag("Zoe", Vec2(44, -6.5F));
  child.Wait(0.2F);
  EXPECT_FALSE(room.IsIn("Zoe", "Goal"));
  EXPECT_EQ(room.Count("SpotFootball"), 0);
  EXPECT_FALSE(goal.aimTransform->IsActive());
  child.Wait(5);
  EXPECT_EQ(room.Count("SpotFootball"), 0);

  // He leaves with the ball in his hand. Neither the room nor his hand keeps it: back on the spot where he was left,
  // he is given one new ball.
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Omar"), 1);
  ASSERT_TRUE(room.IsIn("Omar", "Hoops"));
  game.WaitUntil([&] { return room.Get<PlayArea_MiniGame>("Hoops").IsBallWaiting(); }, "a ball on the spot", 3);
  child.Wait(3);
  EXPECT_EQ(room.Count("SpotBasketball"), 1);
  EXPECT_EQ(room.Count("SpotFootball"), 0);
  EXPECT_EQ(room.Count("Football"), 1);
  EXPECT_EQ(room.Count("Basketball"), 1);
  ReturnWithEditedFile(game, [](Json& file) {
    const std::string written = file.Dump();
    EXPECT_EQ(written.find("SpotBasketball"), std::string::npos);
    EXPECT_EQ(written.find("SpotFootball"), std::string::npos);
  });
  game.WaitForScene();
  child.Wait(3);
  EXPECT_EQ(room.Count("SpotBasketball"), 1);
}

// What the spots need of their content for a ball to score and to come to rest.
TEST_F(BallGames, EverySpotHasABallThatCanRestAndAHoopWithinItsReach) {
  for (const char* name : {"Goal", "Hoops"}) {
    const PlayArea_MiniGame& spot = room.Get<PlayArea_MiniGame>(name);
    ASSERT_FALSE(spot.playBall.empty()) << name;
    for (const Template<PlayArea_Ball>& ball : spot.playBall) {
      EXPECT_LT(std::abs(ball->gravity), PlayArea_Ball::kRestingStep) << ball.Guid();
    }
  }
  const PlayArea_MiniGame& hoops = room.Get<PlayArea_MiniGame>("Hoops");
  for (const Ref<Collider>& checkpoint : {hoops.basketCollider01, hoops.baskeCollider02}) {
    ASSERT_TRUE(checkpoint);
    EXPECT_LT(checkpoint->Bounds().max.y, minigames::PlayArea_BasketBall::kCeiling);
  }
}

}  // namespace
}  // namespace lumo
