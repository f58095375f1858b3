#include <cmath>
#include <set>
#include <utility>

#include "minigames/PicturePuzzles.h"
#include "objects/library/secrets/IOSewerDoor.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::PuzzleFrame;
using minigames::PuzzleFrameManager;

constexpr const char* kLetters = "ABCD";

struct GalleryPictures : WithGuests {
  GalleryPictures() : WithGuests("Museum_Gallery") {}

  PuzzleFrameManager& Picture(const std::string& name) { return room.Get<PuzzleFrameManager>(name + "Puzzle"); }
  PuzzleFrame& Tile(const std::string& picture, int index) {
    return room.Get<PuzzleFrame>(picture + std::string(1, kLetters[index]));
  }
  int DoorState(std::string_view door) { return room.Get<library::IOSewerDoor>(door).currentState; }

  /// Puts each tile in its place by swapping it with the one that stands there, as a child would.
  void Solve(const std::string& picture) {
    for (int index = 0; index < 4; ++index) {
      PuzzleFrame& tile = Tile(picture, index);
      if (tile.CheckPlacedOnRightPlace()) continue;
      for (int other = 0; other < 4; ++other) {
        PuzzleFrame& there = Tile(picture, other);
        if (other == index || !IsOn(there, tile.truePosition)) continue;
        child.Tap(tile);
        child.Tap(there);
        child.Wait(0.4F);
        break;
      }
    }
  }
  static bool IsOn(const PuzzleFrame& tile, Vec3 place) {
    return std::nearbyint(tile.LocalPosition().x) == std::nearbyint(place.x) &&
           std::nearbyint(tile.LocalPosition().y) == std::nearbyint(place.y);
  }
};

TEST_F(GalleryPictures, APictureMadeWholeOpensItsNicheAndBothTheSafe) {
  for (const char* picture : {"Sun", "Boat"}) {
    EXPECT_FALSE(Picture(picture).IsPuzzleCompleted()) << picture;
    EXPECT_FALSE(Tile(picture, 0).CheckPlacedOnRightPlace()) << picture;
  }
  EXPECT_FALSE(IsInReach("Jewel"));
  EXPECT_FALSE(IsInReach("GoldBar"));

  // A tile tapped twice is chosen and let go; two tiles change places, and taps while they move are not taken.
  PuzzleFrame& first = Tile("Sun", 0);
  PuzzleFrame& second = Tile("Sun", 1);
  child.Tap(first);
  EXPECT_TRUE(first.IsSelected());
  child.Tap(first);
  EXPECT_FALSE(first.IsSelected());
  const Vec3 from = first.LocalPosition();
  const Vec3 to = second.LocalPosition();
  child.Tap(first);
  child.Tap(second);
  EXPECT_TRUE(Picture("Sun").isFrameInterchaning);
  EXPECT_FALSE(Tile("Sun", 2).OnTap({}, 0));
  child.Wait(0.4F);
  EXPECT_FALSE(Picture("Sun").isFrameInterchaning);
  EXPECT_NEAR(first.LocalPosition().x, to.x, 0.01F);
  EXPECT_NEAR(second.LocalPosition().y, from.y, 0.01F);
  EXPECT_FALSE(first.IsSelected() || second.IsSelected());

  const int cheers = room.TimesHeard("fanfare");
  Solve("Sun");
  child.Wait(1);
  EXPECT_TRUE(Picture("Sun").IsPuzzleCompleted());
  EXPECT_EQ(room.TimesHeard("fanfare"), cheers + 1);
  EXPECT_FALSE(room.Find("SunA", Search::All).IsActiveSelf());
  EXPECT_EQ(DoorState("SunDoor"), 1);
  EXPECT_TRUE(IsInReach("Jewel"));
  // One picture alone leaves the safe shut.
  EXPECT_EQ(DoorState("SafeDoor"), 0);
  EXPECT_FALSE(IsInReach("GoldBar"));

  Solve("Boat");
  child.Wait(1);
  EXPECT_EQ(DoorState("BoatDoor"), 1);
  EXPECT_EQ(DoorState("SafeDoor"), 1);
  EXPECT_TRUE(IsInReach("GoldBar"));
  EXPECT_TRUE(IsInReach("Crown"));

  // The jewel taken out is kept where it was left; the doors come back shut and the pictures shuffled afresh.
  child.Drag("Jewel", {19, -5.6F});
  child.Wait(1);
  ASSERT_FALSE(room.IsIn("Jewel", "SunShelf")) << room.HolderOf("Jewel") << " " << room.Position("Jewel").y;
  child.LeaveAndReturn();
  child.Wait(2);
  EXPECT_EQ(room.Count("Jewel"), 1);
  EXPECT_FALSE(room.IsIn("Jewel", "SunShelf"));
  EXPECT_EQ(room.Count("GoldBar"), 1);
  EXPECT_EQ(room.Count("Crown"), 1);
  EXPECT_FALSE(IsInReach("GoldBar"));
  EXPECT_FALSE(IsInReach("Crown"));
  for (const char* picture : {"Sun", "Boat"}) {
    EXPECT_FALSE(Picture(picture).IsPuzzleCompleted()) << picture;
    EXPECT_EQ(room.Count(std::string(picture) + "A"), 1) << picture;
    EXPECT_TRUE(room.Find(std::string(picture) + "A", Search::All).IsActiveSelf()) << picture;
  }
}

// A fixed upper tile takes no place from the others, the first tile that moves never starts on its own place, and
// with fewer than two tiles that move nothing moves.
TEST_F(GalleryPictures, TheShuffleDealsOnlyTheTilesThatMove) {
  PuzzleFrameManager& picture = Picture("Sun");
  const auto reset = [&](int upper) {
    for (int index = 0; index < 4; ++index) {
      PuzzleFrame& tile = Tile("Sun", index);
      tile.isUpperFrame = index < upper;
      tile.SetLocalPosition(tile.truePosition);
    }
  };
  for (int round = 0; round < 20; ++round) {
    reset(1);
    picture.Start(picture.ShufflePuzzle());
    EXPECT_TRUE(Tile("Sun", 0).CheckPlacedOnRightPlace());
    EXPECT_FALSE(Tile("Sun", 1).CheckPlacedOnRightPlace());
    std::set<std::pair<float, float>> places;
    for (int index = 1; index < 4; ++index) {
      const Vec3 at = Tile("Sun", index).LocalPosition();
      places.emplace(std::nearbyint(at.x), std::nearbyint(at.y));
    }
    EXPECT_EQ(places.size(), 3U);
    EXPECT_EQ(places.count({-1.0F, 1.0F}), 0U);  // the upper tile's
  }
  reset(3);
  picture.Start(picture.ShufflePuzzle());
  EXPECT_TRUE(picture.IsPuzzleCompleted());
  // An upper tile takes no taps.
  EXPECT_FALSE(Tile("Sun", 0).OnTap({}, 0));
}

}  // namespace
}  // namespace lumo
