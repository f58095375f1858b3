#include "characters/CharacterBehaviour.h"
#include "characters/parts/CharacterHand.h"
#include "minigames/Tennis.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using characters::CharacterHand;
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

}  // namespace
}  // namespace lumo
