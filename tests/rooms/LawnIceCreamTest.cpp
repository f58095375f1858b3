#include <string>

#include "minigames/IceCream.h"
#include "objects/library/food/IOEatableItem.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::Cone_IceCream;
using minigames::IceCreamMiniGame;

constexpr const char* kScoop = "Scoop";
constexpr const char* kCone = "IceCreamCart/Panel/Cone";

struct LawnIceCream : WithGuests {
  LawnIceCream() : WithGuests("Garden_Lawn") { child.ScrollTo(room.Position("IceCreamCart").x); }

  IceCreamMiniGame& Counter() { return room.Get<IceCreamMiniGame>("IceCreamCart/Counter"); }
  Cone_IceCream& Cone() { return room.Get<Cone_IceCream>(kCone); }

  void Open() {
    child.Tap("IceCreamCart/Counter");
    child.Wait(1.2F);
  }
  /// With the scoop in the finger: a ball from that tub, laid on the cone.
  void Scoop(const char* tub) {
    child.CarryTo(fmt::format("IceCreamCart/Panel/{}", tub));
    child.Wait(0.7F);
    child.CarryTo(kCone);
    child.Wait(1.3F);
  }
  int Made() { return room.Count("MadeIceCream"); }
  std::vector<Vec3> BallsOf(Node& iceCream) {
    std::vector<Vec3> balls;
    for (const Ref<Node>& part : iceCream.Children()) {
      if (part->Name() == "fill") balls.push_back(part->LocalPosition());
    }
    return balls;
  }
};

TEST_F(LawnIceCream, BallsScoopedOntoTheConeMakeTheChildsIceCreamOnTheCounter) {
  EXPECT_FALSE(Counter().IsOpen());
  Open();
  ASSERT_TRUE(Counter().IsOpen());

  child.PickUp(kScoop);
  child.CarryTo("IceCreamCart/Panel/Strawberry");
  child.Wait(0.7F);
  ASSERT_TRUE(room.Find(kScoop).Find("fill")) << "half a second over a tub takes a ball";
  EXPECT_EQ(room.TimesHeard("pop"), 1);
  child.Wait(1.2F);
  EXPECT_EQ(room.TimesHeard("pop"), 1) << "a fresh ball into a full scoop is not heard";
  child.CarryTo(kCone);
  child.Wait(0.3F);
  EXPECT_EQ(Cone().ScoopCount(), 1);
  child.Wait(1);
  Scoop("Chocolate");
  Scoop("Pistachio");
  EXPECT_EQ(Cone().addedFlavours, (std::vector<int>{0, 1, 2}));
  child.LetGo();

  // A second later the panel goes up, and with a puff the ice cream stands on the first holder.
  child.Wait(0.5F);
  EXPECT_TRUE(Counter().IsBusy());
  child.Wait(2.5F);
  EXPECT_FALSE(Counter().IsBusy());
  EXPECT_FALSE(Counter().IsOpen());
  ASSERT_EQ(Made(), 1);
  Node& made = room.Find("MadeIceCream");
  EXPECT_EQ(made.Parent()->Name(), "Place1");
  EXPECT_TRUE(made.Get<library::IOIceCreamMonster>()->belongsToChild);
  const std::vector<Vec3> balls = BallsOf(made);
  ASSERT_EQ(balls.size(), 3U);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(balls[i].y, 0.25F + 0.2F * i, 1e-4F) << i;
    EXPECT_NEAR(balls[i].z, -0.25F - 0.1F * i, 1e-4F) << i;
  }
  EXPECT_EQ(Cone().ScoopCount(), 0) << "the cone is emptied for the next";

  // A scoop let go with the panel away makes nothing, nor brings the panel down.
  child.Drag(kScoop, {room.Position("IceCreamCart").x - 3, -6});
  child.Wait(3);
  EXPECT_EQ(Made(), 1);
  EXPECT_FALSE(Counter().IsOpen());

  // The next ice cream, made of no balls, takes the next holder; both are kept where they stand.
  Open();
  child.Drag(kScoop, {room.Position("IceCreamCart").x - 3, -6});
  child.Wait(0.3F);
  child.Drag(kScoop, {room.Position("IceCreamCart").x - 3, -6});
  child.Wait(3);
  ASSERT_EQ(Made(), 2) << "a second release while making doubles nothing";
  child.LeaveAndReturn();
  EXPECT_EQ(Made(), 2);
  EXPECT_TRUE(room.IsIn("MadeIceCream", "IceCreamCart"));
  EXPECT_EQ(room.Count("fill"), 0) << "nothing of the game is kept";
  EXPECT_FALSE(Counter().IsOpen());
}

TEST_F(LawnIceCream, TheRedButtonPutsThePanelAwayAndAScoopLetGoMeanwhileMakesNothing) {
  Open();
  child.PickUp(kScoop, 1);
  child.CarryTo("IceCreamCart/Panel/Vanilla", 1);
  child.Wait(0.7F);
  child.CarryTo(kCone, 1);
  child.Wait(1.3F);
  EXPECT_EQ(Cone().ScoopCount(), 1);
  child.Tap("IceCreamCart/Panel/Close");
  child.Wait(0.3F);
  child.LetGo(1);
  child.Wait(3);
  EXPECT_FALSE(Counter().IsOpen());
  EXPECT_FALSE(Counter().IsBusy());
  EXPECT_EQ(Made(), 0) << "let go while the panel goes, the scoop makes nothing";
  EXPECT_EQ(room.Position("IceCreamCart/Panel").y, room.Position("IceCreamCart").y + 21) << "the panel stays away";

  // Opened again, the ball laid before is still on the cone, and goes into the next ice cream.
  Open();
  child.Drag(kScoop, {room.Position("IceCreamCart").x - 3, -6});
  child.Wait(3);
  ASSERT_EQ(Made(), 1);
  EXPECT_EQ(BallsOf(room.Find("MadeIceCream")).size(), 1U);
}

}  // namespace
}  // namespace lumo
