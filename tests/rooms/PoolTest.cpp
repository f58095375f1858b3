/*
 * Plays on the pool deck: things float, sink and bounce, stains are scrubbed off, and seats and
 * lockers keep what is put in them. The PoolDeck helpers turn a room into numbers, heights and
 * stain strength, that the tests compare before and after an action or a visit. Since floating
 * things never lie quite still, heights in the water are compared within the bob constants instead
 * of exactly. A name with # and a number picks one of several alike, counted from the left, so
 * moving one can change its number.
 */
#include "characters/CharacterState.h"
#include "core/entities/IObject.h"
#include "engine/render/SpriteRenderer.h"
#include "islands/monster_house/IETrampoline.h"
#include "objects/library/cleaning/DirtySpot.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

struct PoolDeck : WithGuests {
  PoolDeck() : WithGuests("Pool_Deck") {}

  // This is the node's own position, not its lowest edge; where something touches a floor or the
  // water, the tests use Bottom() instead.
  static float Height(std::string_view name) { return play::Room::Position(name).y; }
  // The stain's opacity stands for its dirt: near 1 is untouched and 0 is gone.
  static float Dirt(std::string_view name) { return play::Room::Get<library::DirtySpot>(name).sp->color.a; }

  /// The lowest and highest point reached over that time, sampled at each frame.
  std::pair<float, float> HeightsOver(std::string_view name, float seconds) {
    // The height at the start counts as well, so a thing still dropping from higher up than it
    // later bounces would widen the range.
    std::pair<float, float> range{Height(name), Height(name)};
    for (float time = 0; time < seconds; time += 1.0F / 60) {
      game.Step(1);
      range = {std::min(range.first, Height(name)), std::max(range.second, Height(name))};
    }
    return range;
  }

  // Holds the tool still over the stain for that long. It is carried away before it is let go, so
  // it does not come to rest on the stain and go on counting towards the result.
  void Scrub(const std::string& tool, const std::string& stain, float seconds) {
    child.PickUp(tool);
    child.CarryTo(stain);
    child.Wait(seconds);
    child.CarryTo({8, -6.8F});  // clear of every stain
    child.LetGo();
  }
};

constexpr float kWaterLine = -4.12F;
constexpr float kPoolFloor = -7.45F;
// Used when a height is compared with a reckoned resting height; kBobSpan is for comparing two
// measured heights, which may lie at opposite ends of the bob.
constexpr float kBob = 0.15F;      // a little more than a floater's rise and fall from where it rests
constexpr float kBobSpan = 0.25F;  // from the lowest to the highest point of a bob, and a little more

TEST_F(PoolDeck, ADuckFloatsAndACrabSinksAndBothStayWhereTheyCameToRest) {
  child.Drag("RubberDuck", {26, 1});
  child.Drag("ToyCrab", {30, 1});
  child.Wait(3);
  const Vec2 duck = room.Position("RubberDuck#3");  // the one from the locker is now the third from the left
  const Vec2 crab = room.Position("ToyCrab");
  EXPECT_NEAR(duck.x, 26, 0.1F);
  // The resting height comes to -4.12 - 0.75 - 0.55 + 0.15 = -5.27, so the duck's lower edge may
  // be anywhere from -5.42 to -5.12.
  EXPECT_NEAR(room.Get<core::IEntity>("RubberDuck#3").Bottom(), kWaterLine - 0.75F - 0.55F + 0.15F, kBob);
  EXPECT_NEAR(room.Get<core::IEntity>("ToyCrab").Bottom(), kPoolFloor, kBob);
  EXPECT_TRUE(room.Get<core::IObject>("ToyCrab").isInsideWater);

  for (int visit = 1; visit <= 2; ++visit) {
    child.LeaveAndReturn();
    child.Wait(2);
    // Both visits are compared with the place before the first one, so a small shift at every
    // return would add up and show.
    EXPECT_NEAR(room.Position("RubberDuck#3").x, duck.x, 0.05F) << "visit " << visit;
    // Two moments can lie a whole bob apart.
    EXPECT_NEAR(room.Position("RubberDuck#3").y, duck.y, kBobSpan) << "visit " << visit;
    EXPECT_NEAR(room.Position("ToyCrab").x, crab.x, 0.05F) << "visit " << visit;
    // It bobs on the bed as a floater does on the surface, so two moments can lie a whole bob apart.
    EXPECT_NEAR(room.Get<core::IEntity>("ToyCrab").Bottom(), kPoolFloor, kBob) << "visit " << visit;
  }
}

TEST_F(PoolDeck, WhatIsFishedOutOfThePoolIsDryAgainOnTheDeck) {
  child.Drag("PoolCoin", {10, -6.5F});
  // The mark set in the water must be cleared once it is out, or the coin would still be treated
  // as wet.
  EXPECT_FALSE(room.Get<core::IObject>("PoolCoin").isInsideWater);
  EXPECT_EQ(room.HolderOf("PoolCoin"), "");
  // Expects -6.95, give or take 0.3: the coin stays about where it was let go instead of falling
  // on to the pool floor at -7.45.
  EXPECT_NEAR(room.Get<core::IEntity>("PoolCoin").Bottom(), -6.5F - 0.45F, 0.3F);
}

TEST_F(PoolDeck, ABallBouncesOnTheTrampolineBetweenItsEnds) {
  for (int throwing = 1; throwing <= 2; ++throwing) {
    child.Drag("Basketball", {48.2F, 0});
    // Four seconds cover several frames at the mat and at the top. The ball's own position lies
    // about 0.6 above the mat when it touches, hence the amount added below.
    const auto [low, high] = HeightsOver("Basketball", 4);
    EXPECT_NEAR(low, room.Get<islands::IETrampoline>("Trampoline").Bottom() + 0.6F, 0.2F) << "it lands on the mat";
    EXPECT_GT(high, low + 1) << "and goes on bouncing";
    // It was dropped at 48.2 and may drift, but must not leave the trampoline at either side.
    EXPECT_GT(room.Position("Basketball").x, 46);
    EXPECT_LT(room.Position("Basketball").x, 50.4F);
  }
}

TEST_F(PoolDeck, SomeoneLetGoOverTheTrampolineJumpsUntilLiftedOff) {
  const auto& nia = Invite("Nia", 53, "KidsTab");
  const float mat = room.Get<islands::IETrampoline>("Trampoline").Bottom();
  for (int jump = 1; jump <= 2; ++jump) {
    child.Drag("Nia", {48.2F, -2});
    EXPECT_TRUE(room.IsIn("Nia", "Trampoline"));
    EXPECT_EQ(nia.CurrentState()->Name(), characters::CharacterState::TRAMPOLINE);
    const auto [low, high] = HeightsOver("Nia", 2.5F);
    EXPECT_NEAR(low, mat, 0.1F) << "her lowest point is the mat";
    // The range has to be the jump itself, 1.6 from mat to top, in the second stay just as in the
    // first.
    EXPECT_NEAR(high, low + 1.6F, 0.1F);
    EXPECT_EQ(Playing("Nia"), "JumpingAtPlace");

    child.Drag("Nia", {52.5F, -7});
    EXPECT_FALSE(room.IsIn("Nia", "Trampoline"));
    // The trampoline keeps its own list of jumpers. Someone lifted off but left in it could be
    // moved on by it, which the steady height below would also reveal.
    EXPECT_TRUE(room.Get<islands::IETrampoline>("Trampoline").Jumpers().empty());
    EXPECT_NE(Playing("Nia"), "JumpingAtPlace");
    const float standing = Height("Nia");
    child.Wait(1.5F);
    EXPECT_NEAR(Height("Nia"), standing, 0.01F);
  }
  EXPECT_EQ(room.TimesHeard("boing"), 4) << "at every landing: two in each stay of 2.5 s";
}

TEST_F(PoolDeck, TheSpongeWashesTheFootprintsAwayForGood) {
  Scrub("Sponge", "Footprints", 2);
  const float halfClean = Dirt("Footprints");
  // Two seconds must leave the stain between a fifth and four fifths of its strength, so that the
  // return below tests a half-done state and not just a clean or dirty one.
  EXPECT_GT(halfClean, 0.2F);
  EXPECT_LT(halfClean, 0.8F);
  child.LeaveAndReturn();
  EXPECT_NEAR(Dirt("Footprints"), halfClean, 0.01F);

  Scrub("Sponge", "Footprints", 5);
  // Compared exactly: the stain must end at 0 and neither stop just short of it nor go below.
  EXPECT_EQ(Dirt("Footprints"), 0);
  child.Drag("Sponge", "WaterBucket");
  EXPECT_EQ(room.HolderOf("Sponge"), "WaterBucket");
  Node& spare = room.Spawn("common/Sponge", {8, -6.5F});
  // Dragged by its node, since two sponges now share one name. It is destroyed again below, so
  // that the later checks by name can only mean the one in the bucket.
  child.Drag(spare, "WaterBucket");
  EXPECT_FALSE(spare.IsWithin(room.Find("WaterBucket"))) << "the bucket holds one sponge";
  spare.Destroy();
  for (int visit = 1; visit <= 2; ++visit) {
    child.LeaveAndReturn();
    EXPECT_EQ(Dirt("Footprints"), 0) << "visit " << visit;
    EXPECT_EQ(room.HolderOf("Sponge"), "WaterBucket") << "visit " << visit;
  }
  EXPECT_GT(room.TimesHeard("scrub"), 0);
}

TEST_F(PoolDeck, TheBrushScrubsTheJuiceOffTheDeck) {
  Scrub("ScrubBrush", "JuiceSpill", 5);
  EXPECT_EQ(Dirt("JuiceSpill"), 0);
  // The brush works only on the stain it is held over; the mud must keep its full strength.
  EXPECT_GT(Dirt("MudSplat"), 0.99F);
  child.LeaveAndReturn();
  EXPECT_EQ(Dirt("JuiceSpill"), 0);
}

TEST_F(PoolDeck, WhatLiesAtTheFrontBesideSomeoneIsStillBesideHerNextTime) {
  Invite("Nia", 7.7F, "KidsTab");
  child.Drag("Nia", {7.7F, -7.6F});
  child.Drag("FlamingoFloat", {12, -6});
  // As random play once left it: in front of her, its foot a little below the front edge of the deck.
  room.Find("FlamingoFloat").SetPosition(Vec3(room.Position("Nia").x - 0.5F, -6.88F, 1.1F));
  ASSERT_EQ(room.HolderOf("FlamingoFloat"), "");
  child.LeaveAndReturn();
  child.Wait(2);
  // Lying this close to her, the float must not end up in her hands or on her when the room is
  // restored: an empty name means that nothing holds it.
  EXPECT_EQ(room.HolderOf("FlamingoFloat"), "");
}

TEST_F(PoolDeck, PeopleSitHighUpOrLowDownAndStaySeated) {
  Invite("Diego", 42);
  // Let go in front of the lounger, not only above its cushion.
  for (const auto& [seat, target] :
       {std::pair("LifeguardChair", play::At("LifeguardChair")), std::pair("Lounger#2", play::At(44.2F, -5.5F))}) {
    // In the second round he is lifted straight from the high chair to the lounger, so leaving one
    // seat for another is tried too.
    child.Drag("Diego", target);
    EXPECT_TRUE(room.IsIn("Diego", seat));
    EXPECT_EQ(room.Get<characters::CharacterBehaviour>("Diego").CurrentState()->Name(),
              characters::CharacterState::SIT);
    child.LeaveAndReturn();
    child.Wait(1);
    EXPECT_TRUE(room.IsIn("Diego", seat)) << seat;
  }
}

TEST_F(PoolDeck, AnOctopusHidesUnderTheDrain) {
  // The octopus is always there and is hidden by a scale of 0, so its size tells whether it is
  // out. Closing must bring it back to exactly 0.
  const auto octopusSize = [&] { return room.Find("Drain/Octopus").Scale().x; };
  EXPECT_EQ(octopusSize(), 0);
  for (int peek = 1; peek <= 2; ++peek) {
    child.Tap("Drain");
    child.Wait(1);
    EXPECT_NEAR(octopusSize(), 1, 0.01F);
    child.Tap("Drain");
    child.Wait(1);
    EXPECT_EQ(octopusSize(), 0);
  }
}

TEST_F(PoolDeck, TheMiddleLockerKeepsWhatIsPutInIt) {
  child.Tap("Lockers/Door2");
  child.Wait(0.5F);
  child.Drag("Trophy", {12, -6.5F});
  // Let go 0.6 above the shelf, so that it comes down on it.
  child.Drag("RubberDuck", room.Position("Lockers/Shelf2") + Vec2(0, 0.6F));
  child.Tap("Lockers/Door2");
  child.LeaveAndReturn();
  // The trophy and the duck try both directions: what was put in is still inside after the visit,
  // and what was taken out has not gone back.
  EXPECT_EQ(room.HolderOf("RubberDuck"), "Lockers");
  EXPECT_EQ(room.HolderOf("Trophy"), "");
}

}  // namespace
}  // namespace lumo
