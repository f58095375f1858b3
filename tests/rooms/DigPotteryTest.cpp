#include <string>

#include "engine/render/SpriteRenderer.h"
#include "minigames/SequenceGames.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::MudPot;
using minigames::PotteryVase;

struct DigPottery : WithGuests {
  DigPottery() : WithGuests("Museum_Dig") { child.ScrollTo(room.Position("VaseNeck").x); }

  static std::string Piece(const char* name) { return fmt::format("Vase{}", name); }
  MudPot& PieceOf(const char* name) { return room.Get<MudPot>(Piece(name)); }
  PotteryVase& Vase() { return room.Get<PotteryVase>("PotteryDig"); }

  /// Taps the piece until it is free, and answers how many taps that took.
  int DigOut(const char* name) {
    int taps = 0;
    while (!PieceOf(name).isMovable && taps < 40) {
      child.Tap(Piece(name));
      ++taps;
    }
    return taps;
  }
  Vec2 SlotOf(const char* name) { return room.Position(fmt::format("Vase{}Slot", name)); }
};

TEST_F(DigPottery, DugOutPiecesGoIntoTheirOwnSlotsAndTheWholeVaseCheers) {
  // The pieces show the board's design.
  const int design = Vase().Design();
  EXPECT_EQ(room.Get<SpriteRenderer>("PotteryDig/Guide").sprite.Guid(),
            fmt::format("museum/pottery/Vase{}", "ABC"[design]));
  EXPECT_EQ(room.Get<SpriteRenderer>(Piece("Neck")).sprite.Guid(), fmt::format("museum/pottery/Neck{}", "ABC"[design]));

  // Buried, a piece cannot be carried off; five taps only puff dirt, the sixth clears a layer.
  const Vec2 buried = room.Position(Piece("Neck"));
  child.Drag(Piece("Neck"), {buried.x + 3, buried.y});
  EXPECT_EQ(room.Position(Piece("Neck")), buried);
  const int heard = room.TimesHeard("sand dig single");
  for (int tap = 0; tap < 5; ++tap) child.Tap(Piece("Neck"));
  EXPECT_EQ(PieceOf("Neck").LayersLeft(), 3);
  EXPECT_EQ(room.TimesHeard("sand dig single"), heard + 5);
  child.Tap(Piece("Neck"));
  EXPECT_EQ(PieceOf("Neck").LayersLeft(), 2);
  EXPECT_FALSE(room.Find(Piece("Neck") + "/MudA", Search::All).IsActiveSelf());

  // The last layer gone, one more tap frees it with a chime, once.
  EXPECT_EQ(DigOut("Neck"), 13);
  EXPECT_FALSE(PieceOf("Neck").isStatic);
  EXPECT_EQ(room.TimesHeard("water color change chime"), 1);
  child.Tap(Piece("Neck"));
  EXPECT_EQ(room.TimesHeard("water color change chime"), 1);

  // Let go on the wrong slot, or anywhere, it slides back to where it was found.
  child.Drag(Piece("Neck"), SlotOf("Foot"));
  child.Wait(1.5F);
  EXPECT_NEAR(room.Position(Piece("Neck")).x, buried.x, 0.05F);
  EXPECT_FALSE(PieceOf("Neck").isPlaced);
  child.Drag(Piece("Neck"), SlotOf("Neck"));
  child.Wait(1.5F);
  EXPECT_TRUE(PieceOf("Neck").isPlaced);
  EXPECT_NEAR(room.Position(Piece("Neck")).y, SlotOf("Neck").y, 0.05F);
  // A placed piece stays put under fingers.
  child.Drag(Piece("Neck"), {buried.x, buried.y});
  child.Wait(1);
  EXPECT_NEAR(room.Position(Piece("Neck")).y, SlotOf("Neck").y, 0.05F);
  EXPECT_EQ(Vase().Placed(), 1);

  // A digging tool held over a piece clears a layer every pass and a half of a second, and frees it.
  child.PickUp("DigBrush");
  child.CarryTo(Piece("Body"));
  child.Wait(6.5F);
  child.LetGo();
  EXPECT_TRUE(PieceOf("Body").isMovable);
  EXPECT_EQ(room.TimesHeard("water color change chime"), 2);
  DigOut("Foot");
  child.Drag(Piece("Body"), SlotOf("Body"));
  EXPECT_EQ(room.TimesHeard("fanfare"), 0);
  child.Drag(Piece("Foot"), SlotOf("Foot"));
  child.Wait(1);
  EXPECT_EQ(Vase().Placed(), 3);
  EXPECT_EQ(room.TimesHeard("fanfare"), 1) << "the whole vase cheers, once";

  // Nothing of the game is kept: after a visit the pieces are buried again.
  child.LeaveAndReturn();
  for (const char* name : {"Neck", "Body", "Foot"}) {
    EXPECT_TRUE(PieceOf(name).isStatic) << name;
    EXPECT_FALSE(PieceOf(name).isPlaced) << name;
    EXPECT_EQ(PieceOf(name).LayersLeft(), 3) << name;
  }
  EXPECT_EQ(Vase().Placed(), 0);
}

}  // namespace
}  // namespace lumo
