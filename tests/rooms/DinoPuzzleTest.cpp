#include <string>

#include "minigames/DinoPuzzle.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::DinoPuzzle_minigame;
using minigames::DinoPuzzlePiece;
using play::At;

constexpr const char* kPieces[] = {"DinoNeck", "DinoBody", "DinoTail", "DinoFrontLeg", "DinoBackLeg"};

struct DigDinosaur : WithGuests {
  DigDinosaur() : WithGuests("Museum_Dig") {}

  DinoPuzzle_minigame& Puzzle() { return room.Get<DinoPuzzle_minigame>("DinoBoard"); }
  DinoPuzzlePiece& Piece(const std::string& name) { return room.Get<DinoPuzzlePiece>(name); }
  static std::string SlotOf(const std::string& piece) { return piece + "Slot"; }
  /// Hidden with the outline once the dinosaur lives, a piece is still in its place.
  bool IsPlaced(const std::string& piece) {
    const Ref<Node> holder = room.Find(piece, Search::All).Parent();
    return holder && holder->Name() == SlotOf(piece);
  }
  bool InReach(const std::string& piece) {
    return std::ranges::count(room.Touchables(), room.Find(piece, Search::All).Get<core::IObject>()) > 0;
  }
  int Placed() {
    int placed = 0;
    for (const char* piece : kPieces) placed += IsPlaced(piece) ? 1 : 0;
    return placed;
  }
  bool IsAlive() { return room.Find("Living", Search::All).IsActive(); }

  std::string SavedFile() {
    std::string dump;
    ReturnWithEditedFile(game, [&](Json& file) { dump = file.Dump(); });
    child.Wait(3);
    return dump;
  }
};

TEST_F(DigDinosaur, EveryPieceOnItsPlaceBringsTheDinosaurToLife) {
  // Three or four places are filled, each by its own piece; only the others' pieces can be picked up.
  const int placed = Placed();
  EXPECT_GE(placed, DinoPuzzle_minigame::kFewestPlaced);
  EXPECT_LE(placed, DinoPuzzle_minigame::kMostPlaced);
  EXPECT_EQ(Puzzle().piecePlacedCount, placed);
  for (const char* piece : kPieces) EXPECT_EQ(InReach(piece), !IsPlaced(piece)) << piece;
  EXPECT_FALSE(IsAlive());

  std::vector<std::string> loose;
  for (const char* piece : kPieces) {
    if (!IsPlaced(piece)) loose.emplace_back(piece);
  }
  ASSERT_FALSE(loose.empty());
  const std::string& first = loose.front();
  const Vec2 home = room.Position(first);

  // Let go on another place, on the wall or on the floor, it flies back to the ledge and nothing keeps it.
  // Another place, where the piece would not reach into its own (the body reaches into its own from every other).
  std::vector<At> wrongPlaces{At(Vec2(14.5F, 4)), At(Vec2(21, -6))};
  const Rect own = room.Get<core::IEntity>(SlotOf(first)).Bounds();
  const Vec2 size = room.Get<core::IEntity>(first).Bounds().Size();
  for (const char* other : kPieces) {
    const Vec2 there = room.Get<core::IEntity>(SlotOf(other)).Bounds().Center();
    if (other != first && !Rect::Around(there, size).Overlaps(own)) {
      wrongPlaces.emplace_back(SlotOf(other));
      break;
    }
  }
  for (const At& where : wrongPlaces) {
    child.Drag(first, where);
    child.Wait(0.8F);
    EXPECT_NEAR(room.Position(first).x, home.x, 0.02F);
    EXPECT_NEAR(room.Position(first).y, home.y, 0.02F);
    EXPECT_EQ(room.HolderOf(first), "DinoBoard");
    EXPECT_FALSE(Piece(first).belongsToChild);
  }

  const int roars = room.TimesHeard("roar");
  for (const std::string& piece : loose) {
    EXPECT_FALSE(IsAlive());
    child.Drag(piece, SlotOf(piece));
    child.Wait(0.25F);
    EXPECT_TRUE(IsPlaced(piece)) << piece;
    EXPECT_FALSE(InReach(piece)) << piece;
  }
  EXPECT_EQ(Puzzle().piecePlacedCount, 5);
  child.Wait(1);
  EXPECT_TRUE(IsAlive());
  EXPECT_FALSE(room.Find("Outline", Search::All).IsActive());
  EXPECT_EQ(room.TimesHeard("roar"), roars + 1);
  EXPECT_EQ(Playing("Living"), "idle");

  // The room keeps nothing of the puzzle: it is dealt afresh, each piece once.
  const std::string saved = SavedFile();
  for (const char* piece : kPieces) {
    EXPECT_EQ(saved.find(piece), std::string::npos) << piece;
    EXPECT_EQ(room.Count(piece), 1) << piece;
  }
  EXPECT_FALSE(IsAlive());
  EXPECT_GE(Placed(), DinoPuzzle_minigame::kFewestPlaced);
  EXPECT_LE(Placed(), DinoPuzzle_minigame::kMostPlaced);
}

// A piece carried across the room and let go there comes back to the board, and a visit elsewhere doubles none.
TEST_F(DigDinosaur, APieceCarriedAwayAndDroppedOffTheBoardComesBack) {
  std::string piece;
  for (const char* each : kPieces) {
    if (!IsPlaced(each)) piece = each;
  }
  ASSERT_FALSE(piece.empty());
  const Vec2 home = room.Position(piece);
  child.PickUp(piece);
  child.CarryTo(Vec2(30, -6));
  child.LetGo();
  child.Wait(1);
  EXPECT_NEAR(room.Position(piece).x, home.x, 0.02F);
  child.LeaveAndReturn();
  for (const char* each : kPieces) EXPECT_EQ(room.Count(each), 1) << each;
}

}  // namespace
}  // namespace lumo
