/*
 * Opens the repair board of the rowing boat on the shore, mends and paints the boat on it by
 * touch, and checks what is handed on once the work is accepted. Open must come first, as Mend and
 * Paint hold tools that are in play only while the board is there, and the paint appears only when
 * the boat is whole. Tick then gives the look to the shore's boat and to a single marker under the
 * game manager's node. The last test follows the colour through the raft to the village's boat.
 */
#include "core/systems/SceneItems.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/BoatRepair.h"
#include "rooms/Guests.h"
#include "shell/GameManager_2.h"

namespace lumo {
namespace {

using minigames::IOBoatGame;
using minigames::IORepairBoat;

struct BoatRepair : WithGuests {
  BoatRepair() : WithGuests("Beach_Shore") {}

  IOBoatGame& Boat() { return room.Get<IOBoatGame>("RowingBoat"); }
  // Search::All finds the board's boat even while the board is away, which the last test relies on
  // when it reads the paint before opening anything.
  IORepairBoat& BoardBoat() { return *room.Find("BoardBoat", Search::All).Get<IORepairBoat>(); }
  Color PaintOf(const char* bottle) {
    return room.Find(bottle, Search::All).Get<minigames::IOGameColorBottle>()->colour;
  }
  static bool Sounding(std::string_view key) { return Service<Audio>().IsPlaying(key); }
  // The markers hang under the game manager and not in the room, so they can still be counted
  // after going through to another room.
  static std::vector<Ref<shell::SceneObjectConnection>> Markers() {
    return shell::GameManager_2::Instance().GetNode().GetAllInChildren<shell::SceneObjectConnection>(Search::All);
  }

  // The wait covers the board's slide, and the second ASSERT proves it has ended before any tool
  // is touched. A failed ASSERT leaves only this helper, not the test that called it.
  void Open() {
    child.Tap("RowingBoat");
    child.Wait(2.5F);
    ASSERT_TRUE(Boat().IsGameOn());
    ASSERT_FALSE(Boat().IsSliding());
  }
  /// Holds the hammer over the board's boat until it is whole.
  void Mend() {
    child.PickUp("Hammer");
    child.CarryTo("BoardBoat");
    // Goes second by second and stops as soon as the boat is whole; the limit of 12 keeps a boat
    // that never gets there from hanging the test.
    for (int second = 0; second < 12 && !BoardBoat().isRepaired; ++second) child.Wait(1);
    child.LetGo();
    ASSERT_TRUE(BoardBoat().isRepaired);
  }
  void Paint(const char* bottle) {
    child.PickUp(bottle);
    child.CarryTo("BoardBoat");
    child.Wait(5.5F);
    child.LetGo();
  }
};

TEST_F(BoatRepair, HammeredInBurstsAndPaintedTheBoatIsAcceptedWithItsMendedLook) {
  Open();
  EXPECT_EQ(BoardBoat().Stage(), 0);
  EXPECT_EQ(room.Count("TealPaint"), 0) << "no paint before the boat is whole";
  const Vec2 hammerHome = room.Position("Hammer");

  child.PickUp("Hammer");
  child.CarryTo("BoardBoat");
  child.Wait(4);
  EXPECT_EQ(BoardBoat().Stage(), 1);
  EXPECT_TRUE(Sounding("hammer"));
  EXPECT_EQ(Playing("Hammer"), "anim1");
  // Taken off the boat, the hammer stops at once, and the next burst goes on from there.
  child.CarryTo(Vec2(BoardBoat().Position()) + Vec2(0, 3.5F));
  child.Wait(0.2F);
  EXPECT_FALSE(Sounding("hammer"));
  EXPECT_EQ(Playing("Hammer"), "anim0");
  // Compared for exact equality after a further second, because off the boat the time must stand
  // still, not merely run slower. Mend then adds to it and does not start from nothing.
  const float hammered = BoardBoat().repairTime;
  child.Wait(1);
  EXPECT_EQ(BoardBoat().repairTime, hammered);
  child.LetGo();
  Mend();
  EXPECT_EQ(BoardBoat().Stage(), 3);
  EXPECT_EQ(room.Count("Hammer"), 0) << "the hammer goes";
  EXPECT_TRUE(IsInReach("TealPaint")) << "and the paint comes";

  Paint("TealPaint");
  EXPECT_EQ(BoardBoat().Paint(), PaintOf("TealPaint"));
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("TealPaint", "RepairBoard")) << "back on its board";

  child.Tap("Tick");
  child.Wait(0.3F);
  EXPECT_TRUE(Sounding("fanfare")) << "the bottles waiting on the board silence nothing";
  child.Wait(2.5F);
  EXPECT_FALSE(Boat().IsGameOn());
  EXPECT_EQ(room.Get<SpriteRenderer>("RowingBoat").sprite, BoardBoat().StageSprite());
  EXPECT_EQ(room.Get<SpriteRenderer>("RowingBoat/Paint").color, PaintOf("TealPaint"));
  ASSERT_EQ(Markers().size(), 1U);
  EXPECT_TRUE(Markers().front()->isBoatRepaired);
  EXPECT_EQ(Markers().front()->boatColor, PaintOf("TealPaint"));

  // Opened again, the boat is broken once more, in the colour it was given.
  Open();
  // Stage and paint are kept apart: the stage falls from 3 back to 0 while the colour stays.
  EXPECT_EQ(BoardBoat().Stage(), 0);
  EXPECT_EQ(BoardBoat().Paint(), PaintOf("TealPaint"));
  EXPECT_TRUE(IsInReach("Hammer"));
  EXPECT_THAT(room.Position("Hammer"), IsNear(hammerHome)) << "taken from the finger when the boat was whole";

  // Nothing of the board is kept.
  child.LeaveAndReturn();
  EXPECT_FALSE(Boat().IsGameOn());
  EXPECT_EQ(room.Count("Hammer") + room.Count("TealPaint"), 0);
  EXPECT_EQ(room.Count("RowingBoat"), 1);
}

// The board's tools are its own, made anew at each visit: the child has them only while a finger holds them, so the
// board sent away unmended takes its hammer out of play with it, and leaves nothing of the child's out of reach.
TEST_F(BoatRepair, TheBoardSentAwayUnmendedTakesItsHammerOutOfPlay) {
  // Noted at the start and compared at the end, so that rescues made earlier in the same run do
  // not count here.
  const int rescued = core::RescuedSoFar();
  Open();
  child.PickUp("Hammer");
  child.CarryTo("BoardBoat");
  child.Wait(1);
  child.LetGo();
  child.Wait(2);
  auto& hammer = room.Get<core::IObject>("Hammer");
  EXPECT_FALSE(hammer.belongsToChild) << "back home on the board";

  // The tap that brings the board also sends it away. Unlike Tick, this accepts nothing.
  child.Tap("RowingBoat");
  child.Wait(3);
  ASSERT_FALSE(Boat().IsGameOn());
  ASSERT_FALSE(Boat().IsSliding());
  EXPECT_EQ(room.Count("Hammer") + room.Count("RepairBoard"), 0) << "the board is away, out of play";

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Hammer"), 0);
  EXPECT_EQ(core::RescuedSoFar(), rescued);
  Open();
  EXPECT_TRUE(IsInReach("Hammer")) << "and back with the board";
}

TEST_F(BoatRepair, EachAcceptWritesOverTheOneMarkerAndTheVillageBoatWearsTheNewest) {
  const Color unpainted = BoardBoat().Paint();
  Open();
  child.Tap("Tick");
  child.Wait(2.5F);
  ASSERT_EQ(Markers().size(), 1U) << "an unmended boat can be accepted too";
  EXPECT_EQ(Markers().front()->boatColor, unpainted);

  Open();
  Mend();
  Paint("VioletPaint");
  child.Tap("Tick");
  child.Wait(2.5F);
  ASSERT_EQ(Markers().size(), 1U);
  EXPECT_EQ(Markers().front()->boatColor, PaintOf("VioletPaint"));

  // Copied while the bottle is still at hand: PaintOf looks for it in the current room, and the
  // next step leaves that room.
  const Color violet = PaintOf("VioletPaint");
  child.GoThrough("Raft");
  ASSERT_EQ(room.Name(), "StoneAge_Village");
  EXPECT_EQ(room.Get<SpriteRenderer>("Dugout/Paint").color, violet);
  child.LeaveAndReturn();
  EXPECT_EQ(room.Get<SpriteRenderer>("Dugout/Paint").color, violet) << "the village's boat keeps it";
  // The marker is used up by now, so the colour seen after the return is the village boat's own.
  EXPECT_TRUE(Markers().empty());
}

}  // namespace
}  // namespace lumo
