/*
 * Plays the cracker-catching game on the lawn: opens its panel, starts a round, catches crackers
 * with the basket and closes it again. The fixture supplies these steps, and the tests read the
 * timer, the catch and the falling crackers from the panel's `CrackerMiniGame`. Crackers come from
 * a fixed pool, so the number falling is the number of active nodes, which also reveals a second
 * spawner left running. A round lasts 20 seconds, and closing early ends it and turns the catch
 * into a bucket in the room.
 */
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "minigames/CrackerGame.h"
#include "objects/library/containers/IOBasket.h"
#include "play/Watchman.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::Cracker_MiniGame;
using minigames::CrackerMiniGame;

constexpr const char* kOpen = "CrackerStall/Open";
constexpr const char* kPlay = "CrackerStall/Panel/Play";
constexpr const char* kAgain = "CrackerStall/Panel/Again";
constexpr const char* kClose = "CrackerStall/Panel/Close";
constexpr const char* kBasket = "CrackerStall/Panel/Basket";

struct LawnCrackers : WithGuests {
  LawnCrackers() : WithGuests("Garden_Lawn") { child.ScrollTo(room.Position("CrackerStall").x); }

  CrackerMiniGame& Game() { return room.Get<CrackerMiniGame>("CrackerStall/Panel"); }
  std::string Timer() { return room.Get<Text>("CrackerStall/Panel/Time").text; }

  void Open() {
    child.Tap(kOpen);
    child.Wait(1.2F);
  }
  void Close() {
    child.Tap(kClose);
    child.Wait(1.2F);
  }

  /// Holds the basket under the lowest falling cracker for so many seconds, as a child chasing them would.
  void Chase(float seconds) {
    Node& basket = room.Find(kBasket);  // while held, it lies directly in the room
    child.Down(0, basket);
    // The finger is moved by the distance still missing between basket and cracker, not set to the
    // cracker's x, so it does not matter where the basket is gripped. With the basket at 4, the
    // finger at 4.2 and the cracker at 5.5, the finger goes to 5.7. Its height stays the same.
    Vec2 finger = basket.Position();
    for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) {
      Ref<Cracker_MiniGame> lowest;
      for (const Ref<Cracker_MiniGame>& cracker : Game().Pool()) {
        // Pool members that are not falling are inactive and must be skipped, or the basket would
        // chase one that is not in play.
        if (cracker->GetNode().IsActive() && (!lowest || cracker->Position().y < lowest->Position().y))
          lowest = cracker;
      }
      if (lowest) finger.x += lowest->Position().x - basket.Position().x;
      child.Move(0, finger);
      child.Wait(kFrameTime);
    }
    child.Up(0);
  }

  int Active() {
    int shown = 0;
    for (const Ref<Cracker_MiniGame>& cracker : Game().Pool()) shown += cracker->GetNode().IsActive() ? 1 : 0;
    return shown;
  }

  // Despite returning only text, this leaves the room and comes back, with the file unchanged.
  // Afterwards the view is scrolled to the stall again, as the fixture's constructor does.
  std::string SavedFile() {
    std::string dump;
    ReturnWithEditedFile(game, [&](Json& file) { dump = file.Dump(); });
    child.Wait(3);
    child.ScrollTo(room.Position("CrackerStall").x);
    return dump;
  }
};

TEST_F(LawnCrackers, CaughtCrackersAreLeftInTheChildsBucketWhichStaysWithThem) {
  EXPECT_EQ(room.Count("CrackerBucket"), 0);
  Open();
  EXPECT_TRUE(room.Get<minigames::MiniGameController>("CrackerStall").IsInsideScene());
  EXPECT_EQ(Timer(), "20");
  child.Tap(kPlay);
  EXPECT_FALSE(room.Find(kPlay, Search::All).IsActiveSelf());
  Chase(8);
  const int caught = Game().Caught();
  EXPECT_GE(caught, 3) << "a basket held under them catches what falls";
  EXPECT_EQ(room.TimesHeard("plop"), caught);
  // Eight seconds of a 20-second round leave about 12.
  EXPECT_LT(std::stoi(Timer()), 13);

  // Put away midway: play ends, and the catch comes down in a bucket.
  Close();
  EXPECT_FALSE(room.Get<minigames::MiniGameController>("CrackerStall").IsInsideScene());
  EXPECT_EQ(Timer(), "20");
  EXPECT_EQ(Active(), 0);
  child.Wait(1);
  ASSERT_EQ(room.Count("CrackerBucket"), 1);
  EXPECT_EQ(room.Count("RiceCracker"), caught);
  EXPECT_EQ(room.Get<library::IOBasket>("CrackerBucket").Child.size(), static_cast<size_t>(caught));
  EXPECT_TRUE(room.Get<core::IObject>("CrackerBucket").belongsToChild);

  // The bucket comes back once, with its crackers; nothing of the game is written down.
  const std::string saved = SavedFile();
  EXPECT_EQ(saved.find("FallingCracker"), std::string::npos);
  ASSERT_EQ(room.Count("CrackerBucket"), 1);
  EXPECT_EQ(room.Count("RiceCracker"), caught);
  EXPECT_EQ(room.Get<library::IOBasket>("CrackerBucket").Child.size(), static_cast<size_t>(caught));
  // `Search::All` is needed to count pool members that are not active. The full number shows that
  // the pool is made anew on return, neither missing nor doubled.
  EXPECT_EQ(static_cast<int>(room.FindAll("FallingCracker", Search::All).size()), CrackerMiniGame::kPoolSize);
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("CrackerBucket"), 1);
  EXPECT_EQ(room.Count("RiceCracker"), caught);

  // Each later opening starts afresh, and a play with no catch leaves no bucket.
  child.ScrollTo(room.Position("CrackerStall").x);
  for (int opening = 1; opening <= 20; ++opening) {
    Open();
    ASSERT_EQ(Timer(), "20") << opening;
    child.Tap(kPlay);
    child.Wait(1.5F);
    EXPECT_TRUE(Game().IsTimerRunning()) << opening;
    // One cracker after 1.5 s is the pace of a single spawner; one surviving from an earlier
    // opening would add more as the 20 rounds go by.
    EXPECT_EQ(Active(), 1) << opening;
    EXPECT_EQ(Game().Caught(), 0) << opening;
    Close();
  }
  EXPECT_EQ(room.Count("CrackerBucket"), 1);
  EXPECT_EQ(room.Count("RiceCracker"), caught);
}

TEST_F(LawnCrackers, TheBasketPutAwayWithTheGameIsNoThingOfTheChildsLeftOutOfReach) {
  // Set up before the game is played, so it is present through the round and the long wait at the
  // end, which must pass without an exception.
  play::Watchman watchman{game};
  Open();
  child.Tap(kPlay);
  Chase(2);
  EXPECT_TRUE(room.IsIn(kBasket, "CrackerStall/Panel")) << "it goes home when let go";
  Close();
  EXPECT_NO_THROW(child.Wait(35));
}

TEST_F(LawnCrackers, TheAgainButtonStartsAWholeNewPlay) {
  Open();
  child.Tap(kPlay);
  child.Wait(3.5F);
  EXPECT_EQ(Active(), 3);
  child.Tap(kAgain);
  EXPECT_GT(Game().TimeLeft(), 19.5F);
  child.Wait(3.5F);
  // The first round had three falling after the same 3.5 s. If the old spawner ran on beside the
  // new one, there would be about twice as many.
  EXPECT_LE(Active(), 4) << "one spawner, not two";
  // The new round started from 20, and 3.5 s have passed.
  EXPECT_NEAR(Game().TimeLeft(), 16.5F, 0.5F);

  // With the time run out, it plays again rather than ending at once.
  child.Wait(17);
  EXPECT_TRUE(Game().IsGameOver());
  EXPECT_EQ(Timer(), "0");
  EXPECT_EQ(Active(), 0);
  child.Tap(kAgain);
  child.Wait(2);
  EXPECT_FALSE(Game().IsGameOver());
  EXPECT_NEAR(Game().TimeLeft(), 18, 0.5F);
  Close();
  // Closing during a running round also counts as its end.
  EXPECT_TRUE(Game().IsGameOver());
  EXPECT_EQ(room.Count("CrackerBucket"), 0) << "nothing was caught";
}

TEST_F(LawnCrackers, WithTheTimeRunOutTheBigPlayButtonComesBackAndPlaysAnew) {
  Open();
  child.Tap(kPlay);
  // One second more than the round lasts, so it ends by itself with the panel still open.
  child.Wait(21);
  ASSERT_TRUE(Game().IsGameOver());
  ASSERT_TRUE(room.Find(kPlay, Search::All).IsActiveSelf());
  child.Tap(kPlay);
  EXPECT_FALSE(room.Find(kPlay, Search::All).IsActiveSelf());
  child.Wait(1.5F);
  EXPECT_FALSE(Game().IsGameOver());
  EXPECT_NEAR(Game().TimeLeft(), 18.5F, 0.5F);
  EXPECT_EQ(Active(), 1) << "one spawner, not two";
  Close();
}

}  // namespace
}  // namespace lumo
