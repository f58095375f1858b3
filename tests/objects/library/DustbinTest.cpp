/*
 * Throws things into the kitchen bin and checks what is swallowed, what is refused and what
 * returns. The room's own things reappear at their place after a while or on the next visit,
 * whereas spawned ones are gone for good. The lid decides whether the bin takes anything, so most
 * tests begin by dragging it aside.
 */
#include "core/systems/InteractiveSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/library/bins/IODustbin.h"
#include "support/GameTest.h"

namespace lumo::library {
namespace {

struct KitchenBin : GameTest {
  KitchenBin() : GameTest("Apartment_Kitchen") {}

  void TakeLidOff() { child.Drag("DustbinLid", {38, -6.8F}); }
  // A swallowed thing may still exist outside the visible room, so being present is not enough:
  // its position must lie within the room's extent.
  bool IsInSight(std::string_view name) { return room.Has(name) && room.Hub().Extent().Contains(room.Position(name)); }
};

TEST_F(KitchenBin, SwallowsRubbishWithAPuffAndWhatBelongsToTheRoomComesBack) {
  const Vec2 home = room.Position("Tin");
  TakeLidOff();
  child.PickUp("Tin");
  child.CarryTo("Dustbin");
  child.Up(0);
  // Short enough to find particles of the puff still alive, and long before the tin is back.
  child.Wait(0.5F);
  EXPECT_EQ(room.TimesHeard("trash"), 1);
  EXPECT_GT(room.Get<ParticleSystem>("Dustbin").ParticleCount(), 0);
  EXPECT_FALSE(IsInSight("Tin"));
  child.Wait(8);
  EXPECT_THAT(room.Position("Tin"), IsNear(home));

  room.Spawn("common/Burger", {35, -6});
  child.Drag("Burger", "Dustbin");
  // The burger gets the same eight seconds that brought the tin back, and a reload besides.
  child.Wait(8);
  child.LeaveAndReturn();
  EXPECT_FALSE(room.Has("Burger"));
}

TEST_F(KitchenBin, WhatIsStillAwayOnLeavingIsInItsPlaceOnReturn) {
  const Vec2 home = room.Position("Tin");
  TakeLidOff();
  child.Drag("Tin", "Dustbin");
  // Leaves without waiting for the tin to come back, so its place must be restored by the return
  // itself.
  child.LeaveAndReturn();
  EXPECT_THAT(room.Position("Tin"), IsNear(home));
}

TEST_F(KitchenBin, RefusesClothesAndWhileClosedEverything) {
  child.Drag("Tin", "Dustbin");
  child.Wait(1);
  EXPECT_TRUE(IsInSight("Tin"));

  // The tin now lies at the bin, and must still be there when the bin is found open.
  TakeLidOff();
  child.LeaveAndReturn();
  child.Wait(1);
  EXPECT_TRUE(IsInSight("Tin"));

  room.Spawn("characters/Cap", {35, -6});
  child.Drag("Cap", "Dustbin");
  child.Wait(1);
  EXPECT_TRUE(IsInSight("Cap"));
  // Covers the whole test: neither the tin, with the lid on or off, nor the cap set off the bin.
  EXPECT_EQ(room.TimesHeard("trash"), 0);
}

TEST_F(KitchenBin, TheLidSoundsBothWaysAndStaysOn) {
  const Vec2 closed = room.Position("DustbinLid");
  EXPECT_EQ(room.TimesHeard("lid close"), 0);
  TakeLidOff();
  EXPECT_FALSE(room.Get<IODustbin>("Dustbin").isClosed);
  child.Drag("DustbinLid", "Dustbin");
  // The same sound is played for lifting the lid and for putting it back, which makes two; the
  // zero above shows that entering the room plays none.
  EXPECT_EQ(room.TimesHeard("lid close"), 2);
  child.LeaveAndReturn();
  EXPECT_TRUE(room.Get<IODustbin>("Dustbin").isClosed);
  EXPECT_THAT(room.Position("DustbinLid"), IsNear(closed));
}

}  // namespace
}  // namespace lumo::library
