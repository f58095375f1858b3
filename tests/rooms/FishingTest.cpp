#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/Fishing.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::CatchTheFish_MiniGame;
using minigames::Fishing_MiniGame;

struct Fishing : WithGuests {
  Fishing() : WithGuests("Beach_Shore") {}

  CatchTheFish_MiniGame& Jetty() { return room.Get<CatchTheFish_MiniGame>("Jetty"); }
  Fishing_MiniGame& Panel() { return room.Get<Fishing_MiniGame>("FishingPanel"); }
  Vec2 Tip() { return room.Find("RodTip", Search::All).Position(); }
  float PanelY() { return room.Find("FishingPanel", Search::All).Position().y; }

  /// Taps the jetty and waits for the sea to come down.
  void Open() {
    child.Tap("Jetty");
    child.Wait(2.5F);
    ASSERT_TRUE(Jetty().IsOpen());
  }
  /// Holds every fish where it is, so that the hook can be carried onto one.
  void StillWater() {
    for (const char* name : {"Fish1", "Fish2", "Fish3"}) room.Get<minigames::Fish_MiniGame>(name).velocity = 0;
  }
  /// Waits for the line to come up, and for the sea to go away if something was caught.
  void Reel() { child.Wait(3.5F); }
  /// The catches the room holds, wherever they are.
  int Catches() {
    int found = 0;
    for (const char* name :
         {"CaughtFish", "CaughtTropicalFish", "CaughtBlowfish", "CaughtBoot", "CaughtOyster", "CaughtGem"}) {
      found += room.Count(name);
    }
    return found;
  }
};

TEST_F(Fishing, AHookedFishComesUpAndIsLeftInTheWaterByTheRodForGood) {
  const float hidden = PanelY();
  Open();
  EXPECT_NEAR(PanelY(), hidden - CatchTheFish_MiniGame::kTravel, 0.01F);
  EXPECT_TRUE(IsInReach("Hook"));
  child.Tap("Jetty");
  child.Wait(0.5F);
  EXPECT_TRUE(Jetty().IsOpen()) << "a tap while it is open does nothing";

  // The hook keeps within the water, and the line follows it.
  StillWater();
  child.PickUp("Hook");
  child.CarryTo(Vec2(Tip().x, 40));
  const Vec2 hook = room.Position("Hook");
  EXPECT_LT(hook.y, Tip().y - 2);
  const auto& line = room.Get<LineRenderer>("FishingPanel");
  EXPECT_THAT(line.points.back(), IsNear(hook + Vec2(0, Fishing_MiniGame::kLineAboveHook)));
  child.CarryTo("Fish1");
  child.LetGo();
  EXPECT_TRUE(Panel().IsReeling());
  EXPECT_FALSE(room.Get<SpriteRenderer>("Fish1").IsEnabled()) << "the fish is on the hook now";
  Reel();
  EXPECT_FALSE(Jetty().IsBusy());
  EXPECT_NEAR(PanelY(), hidden, 0.01F);
  ASSERT_EQ(room.Count("CaughtFish"), 1);
  EXPECT_TRUE(room.IsIn("CaughtFish", "Sea")) << "afloat by the jetty";
  EXPECT_TRUE(IsInReach("CaughtFish"));

  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    EXPECT_EQ(room.Count("CaughtFish"), 1) << visit;
    EXPECT_EQ(Catches(), 1) << visit;
    EXPECT_EQ(room.Count("Hook") + room.Count("Fish1"), 0) << visit << ": nothing of the sea is kept, or shown";
    EXPECT_NEAR(PanelY(), hidden, 0.01F) << visit;
  }

  // The next game brings every fish back, and one more catch.
  Open();
  EXPECT_TRUE(room.Get<SpriteRenderer>("Fish1").IsEnabled());
  child.Drag("Hook", "Boot");
  Reel();
  EXPECT_EQ(room.Count("CaughtBoot"), 1);
  EXPECT_EQ(Catches(), 2);
  child.Drag("CaughtBoot", Vec2(38, -6.5F));
  child.LeaveAndReturn();
  EXPECT_EQ(Catches(), 2);
  EXPECT_NEAR(room.Position("CaughtBoot").x, 38, 0.2F) << "kept where the child put it";
}

TEST_F(Fishing, OnTheWaterTheHookComesUpEmptyAndTheGameGoesOn) {
  Open();
  const Vec2 open(Tip().x + 3, Tip().y - 4.5F);
  child.Drag("Hook", open);
  EXPECT_TRUE(Panel().IsReeling());
  Reel();
  EXPECT_TRUE(Jetty().IsOpen());
  EXPECT_THAT(room.Position("Hook"), IsNear(Tip() - Vec2(0, Fishing_MiniGame::kHangBelowTip)));
  EXPECT_EQ(Catches(), 0);

  // Once a catch is on its way up the hook is out of reach, so it cannot catch twice or lose what it has.
  StillWater();
  child.PickUp("Hook");
  child.CarryTo("Gem");
  child.Up(0);
  ASSERT_TRUE(Panel().IsReeling());
  child.Down(0, room.Position("Hook"));
  EXPECT_FALSE(room.Get<minigames::Hook_MiniGame>("Hook").IsSelected());
  for (int frame = 0; frame < 8; ++frame) child.Move(0, room.Position("Fish2"));
  child.Up(0);
  Reel();
  EXPECT_EQ(room.Count("CaughtGem"), 1);
  EXPECT_EQ(Catches(), 1);
  EXPECT_FALSE(Jetty().IsBusy());
}

}  // namespace
}  // namespace lumo
