#include "core/Yard.h"
#include "core/entities/IEBed.h"
#include "core/entities/IECharacterSpawner.h"
#include "core/entities/IEMugHolder.h"
#include "core/entities/IOHoverDrag.h"
#include "core/entities/IOSimpleTap.h"
#include "core/entities/RestPoint.h"
#include "core/surfaces/IECounterStandingSurface.h"
#include "core/surfaces/WaterBody.h"
#include "core/systems/TrashSystem.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::core {
namespace {

/// Takes whatever is dropped on it.
class Pouch : public IEntity {
  LUMO_COMPONENT(Pouch, IEntity)

 public:
  // A test that needs another id overwrites it after Make, as the impostor with ID::STAIN does.
  void Init() override { id = ID::BASKET; }
  bool OnHandleInteractee(IObject& interactee) override {
    // Smaller z is nearer the viewer, hence the negative offset.
    Hold(interactee, {0, 0, -0.1F});
    return true;
  }
};
LUMO_DEFINE(Pouch);

class Smudge : public IOHoverModify {
  LUMO_COMPONENT(Smudge, IOHoverModify)

 public:
  Routine Change() override {
    // Never ends by itself, so a count that stands still proves that the routine was stopped from
    // outside. The count rises after each wait, so merely starting the routine leaves it at 0.
    for (;; ++framesWiped) co_await NextFrame();
  }
  int framesWiped = 0;
};
LUMO_DEFINE(Smudge);

class Puddle : public WaterBody {
  LUMO_COMPONENT(Puddle, WaterBody)

 public:
  void Init() override { id = ID::GROUND; }
  float WaterLine() const override { return Top(); }
  // Adds 1 only when the probability is exactly 1; a splash asked for with 0.5 adds 0.
  void SplashWaterAtPosition(Vec3 /*position*/, float probability) override { bigSplashes += probability == 1; }
  bool OnHandleInteractee(IObject& interactee) override {
    interactee.SetParent(this);
    interactee.SetWaterMaterial(kBlack);
    interactee.StartFloating();
    return true;
  }
  // Undoes the water material given in OnHandleInteractee. Without it a thing taken out would go
  // on being drawn with the water shader.
  void OnChildRemoved(IEntity& child) override { child.As<IObject>()->SetDefaultMaterial(); }
  int bigSplashes = 0;
};
LUMO_DEFINE(Puddle);

using Release = Yard;

TEST_F(Release, ThingsComeToRestOnWhatIsBelowThem) {
  // An empty holder means that the brick lies loose in the room. Let go at x 12, it is caught by
  // the Ledge from y 5 but drops to the foot of the wall from y 0. Let go at y -5.5, already below
  // the wall foot, it settles at -6 instead.
  const struct {
    Vec2 letGoAt;
    float bottom;
    const char* holder;
  } cases[] = {
      {{7, 4}, -1.32F, "Workbench"}, {{12, 5}, 2.23F, "Ledge"},    {{12, 0}, kWallFoot, ""},
      {{14, -5.5F}, -6, ""},         {{19, -2.2F}, -2.7F, "Slab"},
  };
  // One brick serves all the cases, so each drag also has to free it from the holder before.
  for (const auto& each : cases) {
    child.Drag("Brick", each.letGoAt);
    child.Wait(1);
    EXPECT_NEAR(Thing("Brick").Bottom(), each.bottom, 0.1F) << each.holder;
    EXPECT_EQ(room.HolderOf("Brick"), each.holder);
  }
}

TEST_F(Release, WhatFallsLandsInFrontOfTheFurnitureAndSoundsOnce) {
  // A SoundManager plays no effects for a while after it starts, so an immediate drop might not be
  // heard.
  child.Wait(2);
  IObject& brick = Thing("Brick");
  // The same x as in the Slab case above, but let go higher up. From here the brick passes the
  // Slab and ends at the wall foot, which is why its depth against the Slab matters.
  brick.SetPosition({19, 3, DRAG_Z_ORDER});
  brick.OnReleased();
  child.Wait(1);
  EXPECT_NEAR(brick.Bottom(), kWallFoot, 1e-4F);
  EXPECT_LT(brick.Position().z, Thing("Slab").Position().z - 0.5F);
  EXPECT_EQ(room.TimesHeard("light object drop impact"), 1);
}

TEST_F(Release, AWallMountHangsAtTheWall) {
  Put("Plaque", {22, 0});
  child.Drag("Plaque", Vec2(23, 3));
  // No wait is needed, since a mounted thing does not fall: it stays at the y where it was let go.
  // Its greater z puts it behind the furniture.
  EXPECT_NEAR(Thing("Plaque").Position().y, 3, 0.1F);
  EXPECT_GT(Thing("Plaque").Position().z, Thing("Workbench").Position().z);
}

TEST_F(Release, AScaledThingWithAnOffsetBoxIsBroughtBackIntoViewAndRests) {
  for (const Vec2 outside : {Vec2(20, -30), Vec2(0.5F, -4), Vec2(62, -4)}) {
    IObject& thing = Put("Lopsided", outside);
    thing.OnReleased();
    child.Wait(1);
    EXPECT_FALSE(thing.moveRoutine);
    // The box reaches 3 below the position. From y -4 the bottom is at -7 and stays there; from y
    // -30 it would be at -33 and is raised to -7.68, the lower edge of the view.
    EXPECT_NEAR(thing.Bottom(), std::max(outside.y - 3, -7.68F), 0.01F);
    EXPECT_GE(thing.Left(), 0);
    EXPECT_LE(thing.Right(), 60);
  }
}

TEST_F(Release, AtOneDepthTheNearestReceiverIsAskedFirst) {
  // A depth difference of 0.05 still counts as one depth, so the pouch centred under the brick
  // wins over the one whose centre is 3 away. At 0.2 the depths differ, and the one in front wins
  // whatever its distance.
  for (const auto& [z, holder] : {std::pair(5.05F, "Near"), std::pair(5.2F, "Front")}) {
    Pouch& front = Make<Pouch>("Front", {24, 0, 5}, {8, 2});
    Pouch& near = Make<Pouch>("Near", {21, 0, z}, {2, 2});
    child.Drag("Brick", Vec2(21, 0));
    EXPECT_EQ(room.HolderOf("Brick"), holder);
    // The brick is taken out first, as destroying the pouch would destroy its children too, and
    // the next round needs the brick.
    Thing("Brick").SetParent(nullptr);
    front.GetNode().Destroy();
    near.GetNode().Destroy();
  }
}

// Two receivers at one depth and one distance, made either way round: the one drawn in front, made later, takes it.
TEST_F(Release, AtOneDepthAndDistanceTheReceiverDrawnInFrontIsAskedFirst) {
  for (const auto& [first, second] : {std::pair("Left", "Right"), std::pair("Right", "Left")}) {
    // The place follows the name and not the order of making, so swapping the pair changes only
    // which pouch is made later.
    const auto place = [](const std::string& name) { return Vec3(name == "Left" ? 20 : 22, 0, 5); };
    Pouch& behind = Make<Pouch>(first, place(first), {2, 2});
    Pouch& front = Make<Pouch>(second, place(second), {2, 2});
    IObject& brick = Thing("Brick");
    // Exactly 1 away from both centres, 20 and 22. Calling OnReleased directly keeps a drag from
    // upsetting the tie.
    brick.SetPosition({21, 0, DRAG_Z_ORDER});
    brick.OnReleased();
    EXPECT_EQ(room.HolderOf("Brick"), second);
    brick.SetParent(nullptr);
    behind.GetNode().Destroy();
    front.GetNode().Destroy();
    child.Wait(0.1F);
  }
}

TEST_F(Release, AMergeEndsTheRelease) {
  Put("Wedge", {22, 0});
  Put("Wedge", {22.2F, 0});
  const Pouch& behind = Make<Pouch>("Pouch", {22, 0, 5});
  // Two wedges and a pouch are all within reach. The merge uses up the loaf and one wedge, leaving
  // 2 - 1 = 1, and neither the other wedge nor the pouch gets a turn afterwards.
  Put("Loaf", {22, 0}).OnReleased();
  EXPECT_EQ(room.Count("Snack"), 1);
  EXPECT_EQ(room.Count("Wedge"), 1);
  EXPECT_EQ(room.Count("Loaf"), 0);
  EXPECT_EQ(behind.GetNode().ChildCount(), 0);
  EXPECT_EQ(Events("Interaction").back()["Interactor"], "Wedge");
}

TEST_F(Release, ACombinationWorksEitherWayRoundAndStaysOnTheShelf) {
  for (const auto& [lying, dropped] : {std::pair("Twig", "Flint"), std::pair("Flint", "Twig")}) {
    Put(lying, {7, 0}).OnReleased();
    Put(dropped, {14, -6});
    child.Wait(1);
    child.Drag(dropped, room.Position(lying));
    child.Wait(1);
    // The product takes over the place on the Workbench from the thing that lay there, whichever
    // of the two it was.
    EXPECT_EQ(room.HolderOf("Ember"), "Workbench");
    EXPECT_FALSE(room.Has("Twig") || room.Has("Flint"));
    // Removed so that the next round finds its own Ember and not this one.
    room.Find("Ember").Destroy();
  }
}

TEST_F(Release, TheTrashDestroysReturnsOrHides) {
  // Read before the drag, because the pebble must come back to where it first stood and not to
  // where it was dumped.
  const Vec2 home = room.Position("Pebble");
  IObject& hat = Put("Snack", {20, 0});
  hat.id = ID::HEAD_WEAR;
  child.Drag("Pebble", Vec2(14, -6));
  // One call for all three, and the thing decides its fate. After a second brick and hat can no
  // longer be found, while the pebble waits far below the room until it returns to its old holder
  // at full size.
  for (IObject* thing : {&Thing("Brick"), &Thing("Pebble"), &hat}) Hub().Trash->Dump(*thing);
  child.Wait(1);
  EXPECT_FALSE(room.Has("Brick") || room.Has("Snack"));
  EXPECT_LT(room.Position("Pebble").y, -50);
  child.Wait(7.5F);
  EXPECT_THAT(room.Position("Pebble"), IsNear(home));
  EXPECT_EQ(room.HolderOf("Pebble"), "Workbench");
  EXPECT_EQ(room.Find("Pebble").Scale(), Vec3(1));
}

TEST_F(Release, AToolWorksOnlyWhileItIsOverARealTarget) {
  const Smudge& smudge = Make<Smudge>("Smudge", {20, 2, 20});
  // It has the id of a stain but is no IOHoverModify, so the id alone must not make it a target.
  Make<Pouch>("Impostor", {22, 4, 20}).id = ID::STAIN;
  IObject& rag = Put("Rag", {14, -6});
  child.PickUp("Rag");
  child.CarryTo(Vec2(22, 4));
  EXPECT_FALSE(rag.hoverInteractor);
  child.CarryTo(Vec2(20, 2));
  child.Wait(0.5F);
  EXPECT_GE(smudge.framesWiped, 30);
  child.CarryTo(Vec2(14, 0));
  // Read only after the rag has left, since the smudge may still count while the rag is being
  // carried off.
  const int wiped = smudge.framesWiped;
  child.Wait(0.5F);
  EXPECT_EQ(smudge.framesWiped, wiped);
}

TEST_F(Release, AFloatingThingPulledUpLeavesTheWaterOnce) {
  const Puddle& puddle = Make<Puddle>("Puddle", {22, 0, 10}, {5, 4});
  const SpriteRenderer& picture = room.Find("Brick").Add<SpriteRenderer>();
  child.Drag("Brick", Vec2(22, 0));
  ASSERT_TRUE(Thing("Brick").isInsideWater);
  EXPECT_EQ(picture.material.shader, Shader::Water);
  EXPECT_NEAR(picture.material.waterLine, room.Position("Brick").y, 0.01F);

  const std::size_t pickUps = Events("Object_Selected").size();
  child.Down(0, "Brick");
  child.Move(0, Vec2(22, 5));
  child.Wait(0.5F);
  // A second small move after the brick has left the water, which must not count as leaving again.
  child.Move(0, Vec2(22, 5.1F));
  EXPECT_EQ(Events("Object_Selected").size(), pickUps + 2) << "once in the water, once out of it";
  // Counted since the puddle was made, so the drop into the water gave no splash of probability 1;
  // only the pull out did.
  EXPECT_EQ(puddle.bigSplashes, 1);
  EXPECT_EQ(picture.material.shader, Shader::Default);
  EXPECT_EQ(room.HolderOf("Brick"), "");
}

TEST_F(Release, ACounterScalesItsGuestAndTellsOfComingAndGoing) {
  auto& counter = Make<IECounterStandingSurface>("Stand", {22, -2, 20}, {3, 0.5F});
  counter.scaleFactor = 0.5F;
  int guests = 0;
  // Both events share one counter, so a call too many on either side shows up in one of the two
  // checks.
  counter.OnCharacterAttached.Add(counter, [&](IObject&) { ++guests; });
  counter.OnCharacterRemoved.Add(counter, [&](IObject&) { --guests; });
  Thing("Brick").onReleaseFilter.AddInteractors({ID::COUNTER_SURFACE});
  child.Drag("Brick", Vec2(23, 2));
  child.Wait(1);
  EXPECT_EQ(guests, 1);
  EXPECT_THAT(room.Position("Brick"), IsNear(Vec2(22.3F, -1.5F)));
  child.Drag("Brick", Vec2(14, -6));
  EXPECT_EQ(guests, 0);
  // The counter's factor of 0.5 must not stay with a guest that has left.
  EXPECT_EQ(room.Find("Brick").Scale(), Vec3(1));
}

TEST_F(Release, ACotTakesOneNewBornAtATime) {
  IEBed& cot = Make<IEBed>("Cot", {22, -2, 20});
  cot.isBabyOnly = true;
  IObject& first = Thing("Brick");
  IObject& second = Thing("Pebble");
  first.id = ID::CHARACTER;
  EXPECT_FALSE(first.SettleOn(cot));
  first.id = second.id = ID::NEW_BORN_BABY_CHARACTER;
  EXPECT_TRUE(first.SettleOn(cot));
  EXPECT_FALSE(second.SettleOn(cot));
  // Leaving the cot is enough to free the place; nothing else has to be reset.
  first.SetParent(nullptr);
  EXPECT_TRUE(second.SettleOn(cot));
}

TEST_F(Release, AFloatingThingLeansWhereItIsDraggedAndOneThatSinksDoesNot) {
  Make<Puddle>("Puddle", {18, 0, 10}, {12, 4});
  for (const auto& [name, sinks] : {std::pair("Brick", false), {"Pebble", true}}) {
    Thing(name).canSink = sinks;
    child.Drag(name, Vec2(16, -0.5F));
    child.Down(0, name);
    child.Move(0, Vec2(20, -0.5F));
    // Checked in the middle of the move, because the lean fades to 0 once the thing is at rest.
    game.Step(8);
    EXPECT_EQ(room.Find(name).Angle() > 3, !sinks) << name;
    child.Up(0);
    child.Wait(1);
    EXPECT_TRUE(Thing(name).isInsideWater);
    EXPECT_NEAR(room.Find(name).Angle(), 0, 0.1F);
  }
}

TEST_F(Release, WhatMovesUnderWaterTrailsBubbles) {
  game.Restart();
  const auto hub = LoadScene("Yard")->Roots().front()->Get<InteractiveSystem>();
  ParticleSystem& bubbles = hub->GetNode().Add<ParticleSystem>();
  // With no emission of its own, the system holds only the bubbles that movement adds.
  bubbles.rate = 0;
  hub->Start(hub->OnSceneLoaded(Json::Object({{"sceneId", "Beach"}})));
  game.WaitUntil([&] { return !hub->IsRestoring(); }, "the room");
  IObject& brick = Put("Brick", {14, 2});
  brick.SetPosition({14.1F, 2, 0});
  brick.SetPosition({14.2F, 2, 0});
  EXPECT_EQ(bubbles.ParticleCount(), 1) << "one at once, and the next after some way";
  // The first 0.1 gave a bubble and the second 0.1 none. This jump of 1.8 gives one more, not one
  // for each stretch of the way.
  brick.SetPosition({16, 2, 0});
  EXPECT_EQ(bubbles.ParticleCount(), 2);
}

TEST_F(Release, AMugHolderTakesOneGlassByItsRestPoint) {
  IEMugHolder& holder = Make<IEMugHolder>("Holder", {22, -2, 20});
  IObject& first = Thing("Brick");
  IObject& second = Thing("Pebble");
  first.GetNode().Add<RestPoint>().restPoint = {0, -0.5F};
  EXPECT_FALSE(first.SettleOn(holder));
  first.id = second.id = ID::GLASS;
  EXPECT_TRUE(first.SettleOn(holder));
  EXPECT_FALSE(second.SettleOn(holder));
  child.Wait(0.5F);
  // The rest point, not the centre, is put on the holder: -2 - (-0.5) = -1.5.
  EXPECT_THAT(first.Position(), IsNear(Vec2(22, -1.5F)));

  // Switching off the holder's colliders reaches the glass standing on it as well, so a press on
  // the glass finds nothing.
  holder.EnableColliders(false);
  child.Down(0, Vec2(22, -1.5F));
  EXPECT_FALSE(first.IsSelected());
}

TEST_F(Release, ANewcomerSendsWhoeverStoodOnTheSpawnerAside) {
  auto& pad = Make<IECharacterSpawner>("Pad", {22, -2, 20});
  EXPECT_FALSE(Thing("Brick").SettleOn(pad)) << "it is no character";
  Hub().gameplay.palette = nullptr;
  // SetCharacter takes the brick although SettleOn has just refused it: the test for a character
  // belongs to settling only.
  pad.SetCharacter(Thing("Brick"));
  pad.SetCharacter(Thing("Pebble"));
  EXPECT_EQ(room.HolderOf("Brick"), "");
  EXPECT_EQ(pad.current, &Thing("Pebble"));
  EXPECT_THAT(room.Position("Pebble"), IsNear(Vec2(22, -2)));
}

}  // namespace
}  // namespace lumo::core
