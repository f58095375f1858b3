#include "minigames/PicturePuzzles.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::PuzzleMapMiniGame;

struct MapBoard : WithGuests {
  MapBoard() : WithGuests("Beach") {}

  PuzzleMapMiniGame& Board() { return room.Get<PuzzleMapMiniGame>("MapBoard"); }
  Node& Holder() { return room.Find("MapHolder", Search::All); }
  bool IsShown() { return Holder().Position().y < 7; }
  /// Taps the board and waits for the map to come down or go up.
  void TapBoard() {
    child.Tap("MapBoard");
    child.Wait(PuzzleMapMiniGame::kWait + 1.3F);
  }
  std::string Piece(int number) { return "Piece" + std::to_string(number); }
  std::string Slot(int number) { return "Slot" + std::to_string(number); }
};

TEST_F(MapBoard, FourPiecesOnTheirSlotsFinishTheMapAndTheNextTapBringsAnother) {
  EXPECT_FALSE(IsShown());
  TapBoard();
  ASSERT_TRUE(IsShown());
  EXPECT_EQ(Playing("MapBoard"), "anim0");

  // A piece let go on a slot of another number, or on the sand, flies back home.
  const Vec2 home = room.Position(Piece(1));
  child.Drag(Piece(1), Slot(2));
  child.Wait(0.6F);
  EXPECT_NEAR(room.Position(Piece(1)).x, home.x, 0.01F);
  EXPECT_FALSE(room.IsIn(Piece(1), Slot(2)));
  child.Drag(Piece(1), Vec2(20, -6));
  child.Wait(0.6F);
  EXPECT_NEAR(room.Position(Piece(1)).y, home.y, 0.01F);

  const int cheers = room.TimesHeard("fanfare");
  for (int number = 1; number <= 3; ++number) {
    child.Drag(Piece(number), Slot(number));
    child.Wait(0.4F);
    EXPECT_TRUE(room.IsIn(Piece(number), Slot(number))) << number;
  }
  EXPECT_EQ(Board().pieceCount, 3);
  // A placed piece is no longer picked up.
  EXPECT_FALSE(IsInReach(Piece(1)));
  child.Drag(Piece(4), Slot(4));
  child.Wait(0.4F);
  EXPECT_EQ(room.TimesHeard("fanfare"), cheers + 1);
  child.Wait(PuzzleMapMiniGame::kWait + 1.3F);
  EXPECT_FALSE(IsShown());

  // The next tap brings a fresh map, whose pieces all wait off their slots.
  TapBoard();
  ASSERT_TRUE(IsShown());
  EXPECT_EQ(Board().pieceCount, 0);
  EXPECT_EQ(room.Count(Piece(1)), 1);
  EXPECT_FALSE(room.IsIn(Piece(1), Slot(1)));
}

// A map taken up unfinished starts the next from nothing, and a piece held while its map goes is gone with it.
TEST_F(MapBoard, AMapLeftUnfinishedTakesNothingIntoTheNext) {
  TapBoard();
  child.Drag(Piece(1), Slot(1));
  child.Drag(Piece(2), Slot(2));
  child.Wait(0.4F);
  EXPECT_EQ(Board().pieceCount, 2);
  child.PickUp(Piece(3));
  TapBoard();
  EXPECT_FALSE(IsShown());
  TapBoard();
  EXPECT_EQ(room.Count(Piece(3)), 1);
  child.LetGo();
  child.Wait(0.5F);
  EXPECT_EQ(room.Count(Piece(3)), 1);
  EXPECT_TRUE(room.Find(Piece(3)).IsWithin(Holder()));
  for (int number = 1; number <= 4; ++number) {
    child.Drag(Piece(number), Slot(number));
    child.Wait(0.4F);
  }
  EXPECT_EQ(Board().pieceCount, 0);
  child.Wait(PuzzleMapMiniGame::kWait + 1.3F);
  EXPECT_FALSE(IsShown());
  EXPECT_EQ(Board().pieceCount, 0);

  // Nothing of a map is kept: after a visit elsewhere the board is bare again.
  TapBoard();
  child.LeaveAndReturn();
  child.Wait(2);
  EXPECT_FALSE(IsShown());
  EXPECT_EQ(room.Count(Piece(1)), 0);
  EXPECT_EQ(room.Count("MapBoard"), 1);
}

}  // namespace
}  // namespace lumo
