/*
 * Checks what the bedroom's toy basket and display stand accept, and what becomes of their
 * contents when they are carried, left and found again. HolderOf gives the name of the holder, or
 * "" for a thing that lies free.
 */
#include "engine/physics/Collider.h"
#include "objects/library/containers/IOBallStand.h"
#include "objects/library/containers/IOBasket.h"
#include "support/GameTest.h"

namespace lumo::library {
namespace {

struct Containers : GameTest {
  Containers() : GameTest("Apartment_Bedroom") {}

  static IOBasket& Basket() { return play::Room::Get<IOBasket>("ToyBasket"); }
};

TEST_F(Containers, ABasketIsCarriedByItsHandleWithAllThatIsInIt) {
  // Kept as an offset from the basket, so that it can be compared again wherever the basket has
  // gone.
  const Vec2 ball = room.Position("Football") - room.Position("ToyBasket");
  child.Drag(room.Position("ToyBasket") + Vec2(0, 2.4F), {36, -6});
  ASSERT_NEAR(room.Position("ToyBasket").x, 36, 0.1F);
  child.LeaveAndReturn();
  EXPECT_THAT(room.Position("Football") - room.Position("ToyBasket"), IsNear(ball));
  // The two are the football and the lollipop; taking out the lollipop leaves one, which
  // RemoveChildren then clears away.
  EXPECT_EQ(Basket().Child.size(), 2);

  child.Drag("Lollipop", {45, -6});
  EXPECT_EQ(room.HolderOf("Lollipop"), "");
  EXPECT_EQ(Basket().Child.size(), 1);
  Basket().RemoveChildren();
  game.Step();
  EXPECT_FALSE(room.Has("Football"));
}

TEST_F(Containers, WhatSticksOutOrIsTooLargeIsRefused) {
  // Dropped 1.7 to the side, the dolls stick out; Teddy below is dropped on the basket itself and
  // is refused for its size.
  child.Drag("NestingDolls", room.Position("ToyBasket") + Vec2(-1.7F, 1));
  EXPECT_EQ(room.HolderOf("NestingDolls"), "");
  Basket().matchPercentage = 0.6F;
  child.Drag("Teddy", "ToyBasket");
  EXPECT_EQ(room.HolderOf("Teddy"), "");
}

TEST_F(Containers, WhatIsTooTallShrinksOntoTheFloorUntilItIsTakenOut) {
  Basket().MatchHeight = Basket().MatchArea = false;
  auto& broom = *room.Spawn("apartment/Broom", {36, -6}).Get<core::IObject>();
  // Twice the basket's height, so the broom has to shrink to half, the scale of 0.5 checked below.
  broom.MainCollider().SetSize({1, 2 * Basket().Height()});
  broom.InteracteeCollider().CopyFrom(broom.MainCollider());
  broom.SetPosition(Basket().Position() + Vec3(0, 3, 0));
  ASSERT_TRUE(broom.SettleOn(Basket()));
  child.Wait(1);
  EXPECT_NEAR(broom.GetNode().LocalScale().y, 0.5F, 0.01F);
  EXPECT_NEAR(broom.Bottom(), Basket().slot->Position().y, 0.02F);
  child.Drag(broom, {36, -4});
  EXPECT_EQ(broom.GetNode().LocalScale(), Vec3(1));
}

TEST_F(Containers, AStandShowsOneThingAndKeepsIt) {
  child.Drag("Football", "DisplayStand");
  EXPECT_NE(room.HolderOf("Football"), "DisplayStand");
  // The globe has to leave first: the same drop of the football fails before this line and
  // succeeds after it.
  child.Drag("Globe", {50, -6.5F});
  child.Drag("Football", "DisplayStand");
  child.LeaveAndReturn();
  const auto& stand = room.Get<IOBallStand>("DisplayStand");
  ASSERT_EQ(room.HolderOf("Football"), "DisplayStand");
  EXPECT_NEAR(stand.child->Bottom(), stand.Position().y + stand.baseLine.y, 0.02F);
}

}  // namespace
}  // namespace lumo::library
