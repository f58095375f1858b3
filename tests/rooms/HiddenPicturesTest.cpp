#include <string>

#include "minigames/HiddenPicPuzzle.h"
#include "objects/library/secrets/IOSewerDoor.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::HiddenPicTile;

constexpr const char* kTiles[] = {"HouseTile", "TreeTile", "BoatTile"};

struct HiddenPictures : WithGuests {
  HiddenPictures() : WithGuests("Museum_Gallery") { child.ScrollTo(room.Position("HiddenPicWall").x); }

  int State(const char* tile) { return room.Get<HiddenPicTile>(tile).currentState; }
  int DoorState() { return room.Get<library::IOSewerDoor>("HiddenPicDoor").currentState; }
  /// Turns the picture until it stands in that state.
  void TurnTo(const char* tile, int state) {
    for (int taps = 0; taps < 4 && State(tile) != state; ++taps) {
      child.Tap(tile);
      child.Wait(0.3F);
    }
    ASSERT_EQ(State(tile), state) << tile;
  }
};

TEST_F(HiddenPictures, AllThreeUprightOpenThePanelAndOneTurnedAwayShutsIt) {
  for (const char* tile : kTiles) EXPECT_NE(State(tile), 0) << tile;
  EXPECT_EQ(DoorState(), 0);
  EXPECT_FALSE(IsInReach("HiddenGem"));

  // Upright one by one: the panel stays shut until the last.
  TurnTo("HouseTile", 0);
  TurnTo("TreeTile", 0);
  EXPECT_EQ(DoorState(), 0);
  EXPECT_EQ(Playing("HouseTile"), "anim0");
  TurnTo("BoatTile", 0);
  child.Wait(1);
  EXPECT_EQ(DoorState(), 1);
  EXPECT_TRUE(IsInReach("HiddenGem"));
  // The panel itself takes no tap.
  child.Tap("HiddenPicDoor");
  child.Wait(0.5F);
  EXPECT_EQ(DoorState(), 1);

  // A picture turned away shuts it, and made upright again opens it again.
  TurnTo("TreeTile", 1);
  child.Wait(1);
  EXPECT_EQ(DoorState(), 0);
  EXPECT_FALSE(IsInReach("HiddenGem"));
  TurnTo("TreeTile", 2);
  EXPECT_EQ(DoorState(), 0);
  TurnTo("TreeTile", 0);
  child.Wait(1);
  EXPECT_EQ(DoorState(), 1);

  // The gem taken out is the child's and kept where it was left, once; the wall is hung crooked again and shut.
  child.Drag("HiddenGem", Vec2(69, -6.5F));
  child.Wait(1);
  ASSERT_FALSE(room.IsIn("HiddenGem", "HiddenPicShelf"));
  child.LeaveAndReturn();
  child.Wait(2);
  EXPECT_EQ(room.Count("HiddenGem"), 1);
  EXPECT_FALSE(room.IsIn("HiddenGem", "HiddenPicShelf"));
  EXPECT_EQ(DoorState(), 0);
  EXPECT_EQ(State("HouseTile"), 1);
  EXPECT_EQ(State("TreeTile"), 2);
  EXPECT_EQ(State("BoatTile"), 3);
}

// The pictures are looked at only after a child's tap: a wall that comes back upright does not step its door.
TEST_F(HiddenPictures, AWallRestoredUprightLeavesItsDoorShut) {
  for (const char* tile : kTiles) room.Get<HiddenPicTile>(tile).startState = 0;
  room.Get<core::IEntity>("HiddenPicWall").Restore(room.Get<core::IEntity>("HiddenPicWall").Record());
  child.Wait(1);
  for (const char* tile : kTiles) EXPECT_EQ(State(tile), 0) << tile;
  EXPECT_EQ(DoorState(), 0);
  // A tap that turns one away and three more that bring it back are what open it.
  TurnTo("HouseTile", 1);
  EXPECT_EQ(DoorState(), 0);
  TurnTo("HouseTile", 0);
  child.Wait(1);
  EXPECT_EQ(DoorState(), 1);
}

}  // namespace
}  // namespace lumo
