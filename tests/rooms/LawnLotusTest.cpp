#include <string>

#include "engine/render/SpriteRenderer.h"
#include "minigames/SequenceGames.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::LeafTap_MiniGame;
using minigames::LotusBloom_MiniGame;

struct LawnLotus : WithGuests {
  LawnLotus() : WithGuests("Garden_Lawn") { child.ScrollTo(room.Position("LotusLeaves").x); }

  static std::string Leaf(int i) { return fmt::format("LotusLeaves/Leaf{}", i + 1); }
  LeafTap_MiniGame& LeafAt(int i) { return room.Get<LeafTap_MiniGame>(Leaf(i)); }
  LotusBloom_MiniGame& Game() { return room.Get<LotusBloom_MiniGame>("LotusLeaves"); }

  /// Taps each pad round to its own number of buds, as a child counting them out would.
  void Solve() {
    for (int i = 0; i < 4; ++i) {
      for (int taps = 0; taps < 4 && LeafAt(i).currentState != i; ++taps) child.Tap(Leaf(i));
      ASSERT_TRUE(LeafAt(i).isCorrect) << i;
    }
  }
  int Flowers() { return room.Count("LotusFlower"); }
};

TEST_F(LawnLotus, CountedOutPadsBloomOnceAndAreDealtAgainWhenTheFlowersAreTaken) {
  EXPECT_EQ(Flowers(), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(LeafAt(i).correctLeafNo, i);

  // A tap turns a pad to its next number of buds.
  const int before = LeafAt(0).currentState;
  child.Tap(Leaf(0));
  EXPECT_EQ(LeafAt(0).currentState, (before + 1) % 4);
  EXPECT_GE(room.TimesHeard("plop"), 1);

  Solve();
  EXPECT_TRUE(Game().IsSolved());
  // Taps meanwhile turn nothing, and bring no second bloom.
  child.Wait(0.2F);
  child.Tap(Leaf(2));
  EXPECT_EQ(LeafAt(2).currentState, 2);
  child.Wait(3);
  ASSERT_EQ(Flowers(), 4) << "one flower on each pad";
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(room.Find(Leaf(i) + "/LotusFlower").Parent()->Name(), fmt::format("Leaf{}", i + 1));
    EXPECT_FALSE(room.Get<SpriteRenderer>(Leaf(i) + "/Pad").IsEnabled()) << "the pads make way for the flowers";
  }
  child.Tap(Leaf(1));
  child.Wait(3);
  EXPECT_EQ(Flowers(), 4) << "no flower doubles";

  // The flowers are the child's: taken to the grass, they stay there once, and the pads are dealt again.
  for (int i = 0; i < 4; ++i) {
    child.Drag(Leaf(i) + "/LotusFlower", {room.Position("LotusLeaves").x - 8 + static_cast<float>(i), -6.8F});
    child.Wait(0.5F);
  }
  child.Wait(1.5F);
  EXPECT_FALSE(Game().IsSolved());
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(room.Get<SpriteRenderer>(Leaf(i) + "/Pad").IsEnabled()) << i;
  }
  EXPECT_FALSE(room.IsIn("LotusFlower", "LotusLeaves"));
  child.LeaveAndReturn();
  EXPECT_EQ(Flowers(), 4);
  EXPECT_FALSE(room.IsIn("LotusFlower", "LotusLeaves"));
}

TEST_F(LawnLotus, FlowersLeftOnThePadsAreGoneAfterAVisitAndThePadsPlayAgain) {
  Solve();
  child.Wait(3);
  ASSERT_EQ(Flowers(), 4);
  child.LeaveAndReturn();
  EXPECT_EQ(Flowers(), 0);
  EXPECT_FALSE(Game().IsSolved());
  Solve();
  child.Wait(3);
  EXPECT_EQ(Flowers(), 4);
}

}  // namespace
}  // namespace lumo
