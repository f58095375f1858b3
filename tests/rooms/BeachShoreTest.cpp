/*
 * Plays through a child's visits to the beach and checks that what was floated, planted, opened,
 * seated or lit is found that way again after a return or a relaunch. The tests act through the
 * child's fingers, let time pass for falls and animations, and then read the room by name. Shore
 * holds the shared readings, and SandPlay adds the spade, bucket and castle to it. Objects are
 * looked up afresh after each return, so no reference to one is carried across. The sand play is
 * the exception to what is kept: its castle starts over at each visit.
 */
#include "core/entities/IOSimpleTap.h"
#include "core/surfaces/WaterBody.h"
#include "engine/render/SpriteRenderer.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

// Of these helpers only Bob lets time pass; the static ones read the room as it stands.
struct Shore : WithGuests {
  Shore() : WithGuests("Beach_Shore") {}

  static core::IObject& Thing(std::string_view name) { return play::Room::Get<core::IObject>(name); }
  static int State(std::string_view name) { return play::Room::Get<core::IOSimpleTap>(name).currentState; }

  static bool IsAfloat(std::string_view name) {
    // Both have to agree, the thing's own flag and the sea as its holder, so a flag left over
    // after it was taken out does not count as floating.
    return Thing(name).isInsideWater && play::Room::HolderOf(name) == "Sea";
  }

  /// How far it rises and falls over a few seconds.
  float Bob(std::string_view name) {
    // Both ends start at the present height, so a thing that lies still gives 0.
    float low = room.Position(name).y, high = low;
    for (int frame = 0; frame < 300; ++frame) {
      game.Step(1);
      low = std::min(low, room.Position(name).y);
      high = std::max(high, room.Position(name).y);
    }
    // This is the whole swing from lowest to highest: a thing that moves 0.1 up and 0.1 down gives
    // 0.2.
    return high - low;
  }

  // Gathers the three flavours in one list, so a test can count lollies without knowing which
  // flavour came out. Each call builds a new list.
  static std::vector<Ref<core::IObject>> Lollies() {
    std::vector<Ref<core::IObject>> found;
    for (const char* flavour : {"CherryLolly", "OrangeLolly", "LimeLolly"}) {
      for (const Ref<Node>& lolly : play::Room::FindAll(flavour)) found.push_back(lolly->Get<core::IObject>());
    }
    return found;
  }

  // Mouths share one name, so the right one is told by the character found among its parents. Each
  // node named Mouth must therefore sit below a character.
  static Node& MouthOf(std::string_view someone) {
    for (const Ref<Node>& mouth : play::Room::FindAll("Mouth")) {
      if (mouth->GetInParents<characters::CharacterBehaviour>()->Name() == someone) return *mouth;
    }
    // The result is a reference and cannot be empty, so a guest without a mouth ends the test with
    // their name in the message.
    throw play::PlayError(fmt::format("{} has no mouth", someone));
  }
};

TEST_F(Shore, WhatIsLetGoOverTheSeaFloatsAndIsStillAfloatNextTime) {
  Invite("Pip", 40, "KidsTab");
  child.Drag("BeachBall", {48.5F, 0});
  child.Drag("Pip", {51.5F, -5.5F});
  child.Wait(1.5F);
  const float surface = play::Room::Get<core::WaterBody>("Sea").WaterLine();
  // How far below the waterline the ball should rest: with an offset of 0.25, for example, it
  // would be 0.75 + 0.25 = 1. The slack of 0.25 in the check leaves room for the bobbing.
  const float draught = 0.75F + Thing("BeachBall").waterHeightOffset;
  EXPECT_NEAR(room.Position("BeachBall").y, surface - draught, 0.25F) << "it fell to the surface";
  const Vec2 pip = room.Position("Pip");
  EXPECT_LT(pip.y, surface - 2) << "let go under the surface, she stays about where she was put";

  // The checks come before the leaving, so the first round sees the things as they were let go and
  // the second as they were restored.
  for (int visit = 1; visit <= 2; ++visit) {
    for (const char* name : {"BeachBall", "Pip"}) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(IsAfloat(name));
      EXPECT_NEAR(Bob(name), 0.2F, 0.04F);
      EXPECT_EQ(play::Room::Get<SpriteRenderer>(name).material.shader, Shader::Water);
    }
    EXPECT_NEAR(room.Position("Pip").x, pip.x, 0.05F);
    // The height gets more slack than the x because she is caught at some point of her bobbing, a
    // swing of about 0.2.
    EXPECT_NEAR(room.Position("Pip").y, pip.y, 0.3F);
    child.LeaveAndReturn();
    child.Wait(1);
  }

  child.Drag("BeachBall", {30, -6.5F});
  EXPECT_FALSE(IsAfloat("BeachBall"));
  // Out of the sea, the sprite has to get its ordinary shader back as well.
  EXPECT_EQ(play::Room::Get<SpriteRenderer>("BeachBall").material.shader, Shader::Default);
  EXPECT_NEAR(Bob("BeachBall"), 0, 0.01F);
}

TEST_F(Shore, TheSeaTakesWhatIsLetGoOnItsSideOfTheSlantingShoreline) {
  // The slant shows in the middle values: x 42.4 is still dry at y -7, while 42.6 is already wet
  // at y -3.9. At each height one spot lies on either side of the shoreline.
  const std::pair<Vec2, bool> cases[] = {
      {{42.4F, -7}, false}, {{44.9F, -7}, true}, {{40.6F, -3.9F}, false}, {{42.6F, -3.9F}, true}};
  for (const auto& [spot, wet] : cases) {
    SCOPED_TRACE(testing::PrintToString(spot));
    // The same duck goes through all four spots, so the third case also takes it out of the water
    // again.
    child.Drag("RubberDuck", spot);
    child.Wait(1);
    EXPECT_EQ(IsAfloat("RubberDuck"), wet);
    EXPECT_EQ(play::Room::Get<SpriteRenderer>("RubberDuck").material.shader, wet ? Shader::Water : Shader::Default);
  }
}

TEST_F(Shore, AParasolIsFoldedToBeMovedAndStaysOpenWhereItIsPlanted) {
  // State 1 is folded and movable, 0 is open and fixed. The second round starts with the parasol
  // as the visit restored it, which shows that it can still be folded and moved.
  for (const float x : {20.9F, 26.6F}) {
    child.Tap("TealParasol");
    child.Wait(0.5F);
    ASSERT_EQ(State("TealParasol"), 1);
    child.Drag("TealParasol", {x, -1.4F});
    child.Tap("TealParasol");
    child.Wait(0.5F);
    child.LeaveAndReturn();
    EXPECT_EQ(State("TealParasol"), 0);
    EXPECT_TRUE(Thing("TealParasol").isStatic);
    EXPECT_EQ(Playing("TealParasol"), "anim0");
    EXPECT_NEAR(room.Position("TealParasol").x, x, 0.1F);
  }
}

TEST_F(Shore, AParasolPlantedByATapWhileAFingerHoldsItIsLetGoWithThatFinger) {
  child.Tap("TealParasol");
  child.Wait(0.5F);
  ASSERT_EQ(State("TealParasol"), 1);
  // Finger 1 keeps hold while the default finger taps, so the parasol becomes static in the middle
  // of being carried.
  child.PickUp("TealParasol", 1);
  child.Tap("TealParasol");
  ASSERT_TRUE(Thing("TealParasol").isStatic);
  child.Move(1, {20, -2});
  child.LetGo(1);
  EXPECT_FALSE(Thing("TealParasol").IsSelected());
  // Planted it cannot be dragged, so it is folded again first.
  child.Tap("TealParasol");
  child.Drag("TealParasol", {26.6F, -1.4F});
  EXPECT_NEAR(room.Position("TealParasol").x, 26.6F, 0.1F) << "it can be carried again";
}

TEST_F(Shore, TheKeyHiddenInTheClamOpensTheTreasureBoxWhosePrizeCanBeTaken) {
  EXPECT_FALSE(IsInReach("TreasureKey"));
  EXPECT_FALSE(IsInReach("Crown"));
  child.Tap("Shell");
  child.Wait(1);
  ASSERT_TRUE(IsInReach("TreasureKey"));
  child.Drag("TreasureKey", "Lock");
  child.Wait(1);
  ASSERT_EQ(State("Lock"), 1);
  ASSERT_TRUE(IsInReach("Crown"));

  Invite("Kai", 27);
  // The two prizes leave the box in different ways, one given to a guest and one laid on the sand,
  // and neither may be back in the box after the visit.
  child.Drag("Crown", "Kai");
  child.Drag("ShoreGem", {26, -6.5F});
  child.LeaveAndReturn();
  EXPECT_TRUE(room.IsIn("Crown", "Kai"));
  EXPECT_EQ(play::Room::HolderOf("ShoreGem"), "");
  EXPECT_EQ(State("Lock"), 1);
  EXPECT_EQ(room.Count("TreasureKey"), 0) << "the box keeps its key while it is open";
}

TEST_F(Shore, GuestsLieOnALoungerAndSitUpOnTheLifeguardsChair) {
  Invite("Kai", 18);
  Invite("Pip", 36, "KidsTab");
  child.Drag("Kai", "Cushion");
  child.Drag("Pip", "Seat");
  for (int visit = 1; visit <= 2; ++visit) {
    // The guests are dropped on the cushion and the seat, but the holder reported is the whole
    // piece of furniture.
    EXPECT_EQ(play::Room::HolderOf("Kai"), "SunLounger");
    EXPECT_EQ(play::Room::HolderOf("Pip"), "LifeguardChair");
    child.LeaveAndReturn();
    child.Wait(1);
  }
}

TEST_F(Shore, TheFreezerGivesOneLollyAtATimeAndTheFirstPalmThreeCoconuts) {
  Invite("Kai", 13);
  for (int round = 1; round <= 2; ++round) {
    // Counted anew in each round, so the check does not depend on how many lollies the room
    // already has.
    const size_t before = Lollies().size();
    child.Tap("Freezer");
    child.Wait(1);
    child.Tap("Freezer");
    child.Wait(1);
    ASSERT_EQ(Lollies().size(), before + 1);
    const std::vector<Ref<core::IObject>> lollies = Lollies();
    // The new lolly is known by lying within the freezer, since its flavour is not known
    // beforehand.
    const auto fresh = std::ranges::find_if(lollies, [](const Ref<core::IObject>& lolly) {
      return lolly->GetNode().IsWithin(play::Room::Find("Freezer"));
    });
    // This has to stop the test before the iterator is followed below.
    ASSERT_NE(fresh, lollies.end());
    child.Drag(**fresh, MouthOf("Kai"));
    child.Wait(2);
    EXPECT_EQ(Lollies().size(), before) << "eaten";
  }

  const int coconuts = room.Count("Coconut");
  // One pick more than the palm has to give: four tries add only three coconuts. They are put down
  // one unit apart, from x 24 on.
  for (int pick = 0; pick < 4; ++pick) {
    child.PickUp("Coconuts");
    child.CarryTo({24.0F + static_cast<float>(pick), -6.5F});
    child.LetGo();
    child.Wait(0.5F);
  }
  EXPECT_EQ(room.Count("Coconut"), coconuts + 3);
}

}  // namespace
}  // namespace lumo

#include "engine/animation/Animator.h"
#include "objects/food_garden/beach/Jetboat.h"
#include "objects/food_garden/beach/SandPlay.h"
#include "objects/library/lights/IOBlinking_Lights.h"

namespace lumo {
namespace {

struct SandPlay : Shore {
  beach::Sand_Digger& Spade() { return room.Get<beach::Sand_Digger>("Spade"); }
  beach::Bucket_Beach& Bucket() { return room.Get<beach::Bucket_Beach>("SandBucket"); }
  Animator& Castle() { return room.Get<Animator>("SandCastle"); }
  // The flag tells a finished castle from a half-built one: it is still under half its size when
  // the base is already past half.
  float FlagScale() { return room.Find("SandCastle/Flag").LocalScale().y; }

  /// Holds the tool over the castle for so long, and lets it go there.
  void HoldOver(const std::string& tool, float seconds) {
    const Vec2 beside = room.Position("SandCastle") + Vec2(-5, 0);
    child.PickUp(tool);
    child.CarryTo(beside);
    // The tool is first brought to a spot 5 units to the left and then put over the castle in a
    // single move, so it spends little more than the given seconds there.
    child.Move(0, "SandCastle");
    child.Wait(seconds);
    child.LetGo();
    child.Wait(0.3F);
  }
};

TEST_F(SandPlay, TheSpadeBuildsTheCastleAndTheBucketKnocksItDownAgain) {
  HoldOver("SandBucket", 0.2F);
  EXPECT_EQ(Castle().CurrentState(), "heap") << "there is nothing to knock down yet";

  // The building adds up over visits of the spade; between them the castle waits half built.
  HoldOver("Spade", 1.2F);
  EXPECT_FALSE(Spade().castleformed);
  EXPECT_EQ(Castle().CurrentState(), "anim1");
  // The building animation is halted, not left, so the next visit of the spade can go on from the
  // same point.
  EXPECT_EQ(Castle().speed, 0);
  EXPECT_GT(room.Find("SandCastle/Base").LocalScale().y, 0.5F);
  EXPECT_LT(FlagScale(), 0.5F);
  EXPECT_NEAR(room.Position("Spade").x, room.Position("SandCastle/SpadeRest").x, 0.05F) << "it lies down by the castle";
  // The two holds come to 1.2 + 1.4 = 2.6 seconds, the same as the single hold that builds the
  // castle further down.
  HoldOver("Spade", 1.4F);
  EXPECT_TRUE(Spade().castleformed);
  EXPECT_NEAR(FlagScale(), 1, 0.05F);
  EXPECT_GE(room.TimesHeard("sand dig single"), 2);

  // The bucket's pouring adds up in the same way, and the castle crumbles.
  HoldOver("SandBucket", 0.8F);
  EXPECT_EQ(Castle().CurrentState(), "anim0");
  EXPECT_FALSE(Bucket().castlebroken);
  HoldOver("SandBucket", 1.2F);
  EXPECT_TRUE(Bucket().castlebroken);
  // Knocking the castle down also takes back the spade's finished flag, so that it can build
  // again.
  EXPECT_FALSE(Spade().castleformed);
  child.Wait(2);
  EXPECT_NEAR(room.Find("SandCastle/Base").LocalScale().y, 0, 0.05F);

  // Built again in one go, from the start.
  HoldOver("Spade", 2.6F);
  EXPECT_TRUE(Spade().castleformed);
  EXPECT_NEAR(FlagScale(), 1, 0.05F);

  // The sand play starts over at each visit; the tools stay where they were left.
  const Vec2 spade = room.Position("Spade");
  child.LeaveAndReturn();
  EXPECT_EQ(Castle().CurrentState(), "heap");
  EXPECT_FALSE(Spade().castleformed);
  EXPECT_THAT(room.Position("Spade"), IsNear(spade));
  EXPECT_EQ(room.Count("Spade"), 1);
  EXPECT_EQ(room.Count("SandBucket"), 1);
  HoldOver("Spade", 2.6F);
  EXPECT_TRUE(Spade().castleformed);
  child.Relaunch();
  EXPECT_EQ(Castle().CurrentState(), "heap");
  EXPECT_EQ(room.Count("Spade") + room.Count("SandBucket") + room.Count("SandCastle"), 3);
}

TEST_F(Shore, TheJetBoatStaysOnTheWaterWithItsRiderAndTurnsTheWayItGoes) {
  const Rect water = room.Get<beach::IOBeach_Water>("JetWater").Bounds();
  Invite("Kai", 44);
  child.Drag("Kai", "JetBoat/Boat/FrontSeat");
  ASSERT_TRUE(room.IsIn("Kai", "JetBoat"));
  // The boat is drawn facing left and is mirrored to face right, which makes its x scale negative.
  const auto facesRight = [&] { return room.Find("JetBoat").LocalScale().x < 0; };
  EXPECT_FALSE(facesRight());

  // Far out and up into the sky, it stops at the water's edge, and it turns round on the way.
  child.Drag("JetBoat", {70, 4});
  // The finger goes past the water both to the right and upwards, so the boat should end in the
  // corner given by the two maximum values.
  const Vec2 out = room.Position("JetBoat");
  EXPECT_NEAR(out.x, water.max.x, 0.05F);
  EXPECT_NEAR(out.y, water.max.y, 0.05F);
  EXPECT_TRUE(facesRight());
  child.Wait(2);
  EXPECT_THAT(room.Position("JetBoat"), IsNear(out)) << "let go, it neither sinks nor settles";
  child.Drag("JetBoat", Vec2(out) + Vec2(-4, -1.5F));
  EXPECT_FALSE(facesRight());
  // Noted after the last drag; both visits are compared with this one place, so a small shift at
  // each return would add up and show.
  const Vec2 left = room.Position("JetBoat");

  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    child.Wait(1);
    EXPECT_THAT(room.Position("JetBoat"), IsNear(left)) << visit;
    EXPECT_TRUE(room.IsIn("Kai", "JetBoat")) << visit;
    EXPECT_EQ(room.Count("JetBoat"), 1) << visit;
  }
}

TEST_F(Shore, TheSunBringsTheNightAndTheStringLightsComeOnWithIt) {
  const auto lit = [] {
    int on = 0;
    for (const Ref<Node>& lights : play::Room::FindAll("BeachLights")) {
      // Each string of lights adds its state, 0 or 1, so with the two counted below a sum of 2
      // means that both are lit.
      on += lights->Get<library::IOBlinking_Lights>()->currentState;
    }
    return on;
  };
  ASSERT_EQ(room.Count("BeachLights"), 2);
  EXPECT_EQ(lit(), 0);
  child.Tap("BeachSky");
  child.Wait(1);
  EXPECT_EQ(State("BeachSky"), 1);
  EXPECT_EQ(lit(), 2);
  EXPECT_EQ(Playing("BeachLights"), "anim1");
  child.LeaveAndReturn();
  EXPECT_EQ(lit(), 2) << "the lights keep their state";
  child.Relaunch();
  EXPECT_EQ(lit(), 2);
  EXPECT_EQ(State("BeachSky"), 1) << "and so does the sky";
  // This tap comes after the relaunch, so it also shows that the restored lights still follow the
  // sky.
  child.Tap("BeachSky");
  child.Wait(1);
  EXPECT_EQ(lit(), 0);
  EXPECT_EQ(Playing("BeachLights"), "anim0");

  // The lake tap is carried like anything else.
  child.Drag("LakeTap", {26, -6.6F});
  // Only the x is held to the spot it was dragged to; the height is taken as it comes and has to
  // be the same after the visit.
  const Vec2 tap = room.Position("LakeTap");
  EXPECT_NEAR(tap.x, 26, 0.5F);
  child.LeaveAndReturn();
  EXPECT_THAT(room.Position("LakeTap"), IsNear(tap));
}

}  // namespace
}  // namespace lumo
