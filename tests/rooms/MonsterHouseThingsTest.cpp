/*
 * Tries the smaller things of the monster house and its yard one at a time: hatch, soap, tissues,
 * basket, hat, table, pot, fork and fire. The waits matter as much as the taps, since much of what
 * is checked is reached after a movement or a timer has run out, or is interrupted before it has.
 * Things that shut are tested for reach as well as for place, because something behind a closed
 * panel or lid is still in the room. Several tests then leave and relaunch to see that nothing is
 * lost or doubled.
 */
#include "core/systems/SceneItems.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "islands/monster_house/SmallThings.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using islands::IOMonsterBasket;
using islands::IOSoap;
using islands::IOWindowLerp;

struct MonsterHouseThings : WithGuests {
  MonsterHouseThings() : WithGuests("MonsterHouse_Inside") {}

  /// Taps the hatch's panel and waits until it has slid and its shelf has followed.
  void TapHatch() {
    child.Tap("Hatch/Panel");
    // The same 4.5 seconds that the first test spends as 1 and 3.5: after one second the panel is
    // still moving, and after the rest it stands still and the shelf can be reached.
    child.Wait(4.5F);
  }
};

TEST_F(MonsterHouseThings, TheHatchSlidesOpenAtATapAndOnlyThenIsItsShelfReached) {
  const int rescued = core::RescuedSoFar();
  ASSERT_TRUE(room.IsIn("Soap", "Hatch/Shelf"));
  EXPECT_FALSE(IsInReach("Soap")) << "behind the shut panel";

  // Heights are measured from the shut position; open, the panel stands 2.14 above it.
  const float shut = room.Position("Hatch/Panel").y;
  child.Tap("Hatch/Panel");
  child.Wait(1);
  EXPECT_GT(room.Position("Hatch/Panel").y, shut + 0.5F) << "on its way up";
  EXPECT_FALSE(IsInReach("Soap")) << "not before it has stopped";
  child.Wait(3.5F);
  EXPECT_NEAR(room.Position("Hatch/Panel").y, shut + 2.14F, 0.01F);
  EXPECT_TRUE(IsInReach("Soap"));
  EXPECT_TRUE(IsInReach("MonsterSpray"));

  // Shut again, what is behind it cannot be taken, and so it stays after leaving and a relaunch.
  TapHatch();
  EXPECT_NEAR(room.Position("Hatch/Panel").y, shut, 0.01F);
  EXPECT_FALSE(IsInReach("MonsterSpray"));
  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    EXPECT_EQ(room.Count("MonsterSpray"), 1) << visit;
    EXPECT_FALSE(IsInReach("MonsterSpray")) << visit;
    EXPECT_NEAR(room.Position("Hatch/Panel").y, shut, 0.01F) << visit;
  }

  // Left open, it is open at the next visit, and its shelf can be reached.
  TapHatch();
  child.LeaveAndReturn();
  EXPECT_TRUE(room.Get<IOWindowLerp>("Hatch/Panel").isShowing);
  EXPECT_NEAR(room.Position("Hatch/Panel").y, shut + 2.14F, 0.01F);
  EXPECT_TRUE(IsInReach("MonsterSpray"));
  EXPECT_EQ(core::RescuedSoFar(), rescued);

  // A second tap while it moves sends it back from where it is.
  child.Tap("Hatch/Panel");
  child.Wait(1);
  // The panel started from open and has been sinking for a second. If the second tap were ignored
  // or put off until it had stopped, it would be lower half a second later and not higher.
  const float halfway = room.Position("Hatch/Panel").y;
  child.Tap("Hatch/Panel");
  child.Wait(0.5F);
  EXPECT_GT(room.Position("Hatch/Panel").y, halfway) << "it turned round at once";
}

TEST_F(MonsterHouseThings, SoapRubbedOverSomeoneFoamsThemAndTheSprayPuffsWhenPickedUp) {
  TapHatch();
  characters::CharacterBehaviour& tom = Invite("Tom", 12, "AdultsTab");
  child.PickUp("Soap");
  // The position is at the feet, so half the height is added to reach the middle of the body.
  const Vec2 middle(tom.Position().x, tom.Position().y + tom.Height() / 2);
  for (int rub = 0; rub < 12; ++rub) {
    // Even rubs go 0.6 to the left and odd ones 0.6 to the right, so the soap crosses the body
    // again and again for 1.2 seconds while it is held.
    child.CarryTo(middle + Vec2(rub % 2 ? 0.6F : -0.6F, 0));
    child.Wait(0.1F);
  }
  // The foam is looked for below Tom and not on the soap, since it is he who is covered in it.
  const Ref<ParticleSystem> foam = tom.GetNode().GetInChildren<ParticleSystem>(Search::All);
  ASSERT_TRUE(foam);
  EXPECT_GT(foam->ParticleCount(), 0);
  child.CarryTo({13, -6.8F});
  child.LetGo();
  child.Wait(1);
  EXPECT_FALSE(room.Get<IOSoap>("Soap").IsFoaming());

  const int sprays = room.TimesHeard("spray");
  child.Drag("MonsterSpray", {16, -6.8F});
  EXPECT_EQ(room.TimesHeard("spray"), sprays + 1);
}

TEST_F(MonsterHouseThings, TissuesComeFromTheirPackAndTheBinTakesThemForGood) {
  child.Drag("TissuePack", {24.6F, -7.2F});
  child.Wait(1);
  EXPECT_EQ(room.Count("MonsterTissue"), 2);
  child.Drag("MonsterTissue", "Dustbin");
  child.Wait(1);
  // The count falls from 2 to 1, so the bin does away with the tissue and does not merely hold it.
  EXPECT_EQ(room.Count("MonsterTissue"), 1);
}

TEST_F(MonsterHouseThings, TheBasketTakesThingsOnlyWithItsLidOpenAndKeepsThemOutOfReachWhenShut) {
  const int rescued = core::RescuedSoFar();
  // The same point over the basket is used with the lid shut and with it open, so the lid alone
  // makes the difference.
  child.Drag("MonsterTissue", Vec2(room.Position("LidBasket")) + Vec2(0.7F, 0.6F));
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("MonsterTissue", "LidBasket")) << "shut, it takes nothing";
  // The tissue is moved well away first, so that being in the basket later can come only from the
  // second try.
  child.Drag("MonsterTissue", {16.4F, -7.4F});
  child.Wait(1);

  child.Tap("LidBasket");
  child.Wait(0.5F);
  EXPECT_TRUE(room.Get<IOMonsterBasket>("LidBasket").IsOpen());
  EXPECT_EQ(room.Get<Animator>("LidBasket").CurrentState(), "OpenBasket");
  child.Drag("MonsterTissue", Vec2(room.Position("LidBasket")) + Vec2(0.7F, 0.6F));
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("MonsterTissue", "LidBasket"));
  EXPECT_TRUE(IsInReach("MonsterTissue"));
  child.Tap("LidBasket");
  child.Wait(0.5F);
  EXPECT_FALSE(IsInReach("MonsterTissue")) << "shut in";

  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    EXPECT_EQ(room.Count("MonsterTissue"), 1) << visit;
    EXPECT_TRUE(room.IsIn("MonsterTissue", "LidBasket")) << visit;
    EXPECT_FALSE(IsInReach("MonsterTissue")) << "the lid is shut at each visit" << visit;
  }
  child.Tap("LidBasket");
  child.Wait(0.5F);
  EXPECT_TRUE(IsInReach("MonsterTissue"));
  EXPECT_EQ(core::RescuedSoFar(), rescued);
}

TEST_F(MonsterHouseThings, TheMagicHatMakesOneMoreAtEachTapAndTheyStay) {
  const int rescued = core::RescuedSoFar();
  for (int tap = 0; tap < 3; ++tap) {
    child.Tap("MagicHat");
    child.Wait(0.6F);
  }
  ASSERT_EQ(room.Count("Squishy"), 3);
  EXPECT_TRUE(IsInReach("Squishy"));
  // One of the three is carried away from the hat, so the trips have to keep both those lying
  // where they were made and one that was moved.
  child.Drag("Squishy", {22.6F, -7.4F});
  child.Wait(1);
  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    EXPECT_EQ(room.Count("Squishy"), 3) << visit;
  }
  EXPECT_EQ(core::RescuedSoFar(), rescued);
}

TEST_F(MonsterHouseThings, WhatIsLetGoLowAgainstTheTableComesToItsFootAndHigherOnItsTop) {
  auto& tissue = room.Get<core::IObject>("MonsterTissue");
  // Both drops are at the same x, and the height decides: at -3.9 the tissue comes down to the
  // foot of the table, at -1.2 it is held by the top.
  child.Drag("MonsterTissue", {33.6F, -3.9F});
  child.Wait(1);
  EXPECT_EQ(room.HolderOf("MonsterTissue"), "");
  EXPECT_NEAR(tissue.Bottom(), room.Get<core::IEntity>("MonsterTable/Front").Bottom(), 0.05F) << "at the table's foot";
  // A smaller z is nearer to the viewer, so the tissue is drawn over the table's front and not
  // hidden behind it.
  EXPECT_LT(tissue.Position().z, room.Find("MonsterTable/Front").Position().z) << "in front of it";
  child.Drag("MonsterTissue", {33.6F, -1.2F});
  child.Wait(1);
  EXPECT_EQ(room.HolderOf("MonsterTissue"), "MonsterTable") << "on its top";
}

// Cooked, a strawberry comes back to its place after a while; a pot set down there since takes it no more, or it would
// go round for ever and never be seen again.
TEST_F(MonsterHouseThings, AStrawberryCookedInAPotSetAtItsPlaceComesBackAndStays) {
  const Vec2 place = room.Position("Strawberry");
  // The pot is put where the strawberry will come back to, which is the one case where the pot
  // could take it again at once.
  child.Drag("MonsterPot", place + Vec2(0, 0.5F));
  child.Wait(1);
  child.Drag("Strawberry", room.Position("MonsterPot") + Vec2(0, 1.5F));
  child.Wait(1);
  ASSERT_LT(room.Position("Strawberry").y, -50) << "in the pot";
  child.Wait(7);
  EXPECT_GT(room.Position("Strawberry").y, -10) << "back";
  // Being back at its height is not enough: the collider must be on as well, so that the child can
  // pick the strawberry up.
  EXPECT_TRUE(room.Get<core::IObject>("Strawberry").TouchCollider().IsEnabled());
}

struct MonsterYardThings : WithGuests {
  MonsterYardThings() : WithGuests("MonsterHouse_Yard") {}
};

TEST_F(MonsterYardThings, TheForkTiltsOnlyInTheHandThatHoldsIt) {
  const float rest = room.Find("MonsterFork").Angle();
  child.Down(0, "MonsterFork");
  child.Move(0, Vec2(room.Position("MonsterFork")) + Vec2(0.5F, 1));
  child.Wait(0.2F);
  EXPECT_NEAR(room.Find("MonsterFork").Angle(), rest + 60, 0.5F);
  // A second finger on it neither tilts it more nor sets it straight when lifted.
  child.Down(1, "MonsterFork");
  child.Wait(0.1F);
  child.Up(1);
  child.Wait(0.1F);
  EXPECT_NEAR(room.Find("MonsterFork").Angle(), rest + 60, 0.5F);
  child.Up(0);
  child.Wait(1);
  EXPECT_NEAR(room.Find("MonsterFork").Angle(), rest, 0.5F);
}

TEST_F(MonsterYardThings, TheFirePitFlaresAtATapBurnsOutAndLightsSmallAgain) {
  // The flame that is not burning is inactive, so the search has to include inactive nodes.
  const auto shows = [&](const char* flame) {
    return room.Find(std::string("FirePit/") + flame, Search::All).IsActive();
  };
  EXPECT_TRUE(shows("Embers"));
  EXPECT_FALSE(shows("Blaze"));
  child.Tap("FirePit");
  EXPECT_TRUE(shows("Blaze"));
  EXPECT_FALSE(shows("Embers"));
  child.Wait(2.2F);
  EXPECT_FALSE(shows("Blaze")) << "burnt out";
  // Tapping goes round in turn: embers, blaze, and embers again. A blaze that has burnt out by
  // itself still leads to the embers at the next tap.
  child.Tap("FirePit");
  EXPECT_TRUE(shows("Embers"));
  // Tapped small again before a flare has burnt out, the small fire is not put out by it.
  child.Tap("FirePit");
  child.Wait(1);
  child.Tap("FirePit");
  child.Wait(1.5F);
  EXPECT_TRUE(shows("Embers"));
  // Left while it flares, it burns out soon after the next visit begins.
  child.Tap("FirePit");
  child.LeaveAndReturn();
  // The flare is kept as state 1 through the leaving, so its burning out has to be started again
  // as the room opens, or it would blaze on for ever.
  EXPECT_EQ(room.Get<core::IOSimpleTap>("FirePit").currentState, 1);
  child.Wait(2.2F);
  EXPECT_FALSE(shows("Blaze"));
}

}  // namespace
}  // namespace lumo
