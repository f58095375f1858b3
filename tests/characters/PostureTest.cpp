/*
 * Checks how a character's posture follows from where it is put, and how the animation selector
 * overrides and restores it. Tom is dragged onto furniture, rides and the floor, and the tests
 * read his state's name, the clip that is playing and his collider. Ride and Tub are small
 * entities that report what characters do to them. Several tests leave the room or relaunch
 * midway, so posture, seat and chosen animation must come back from saved state.
 */
#include "characters/Contacts.h"
#include "characters/Parlour.h"
#include "characters/selector/AnimationSelector.h"
#include "core/surfaces/IEMainGround.h"
#include "engine/scene/Define.h"
#include "engine/system/Settings.h"

namespace lumo::characters {
namespace {

TEST_F(Parlour, ACharacterKeepsItsSeatOrBedUntilItIsPickedUp) {
  // The columns are the place, the posture's name and the clip played there. Tom goes straight
  // from one place to the next, so each drag also tests leaving the previous one.
  const std::tuple<const char*, const char*, const char*> places[] = {
      {"Chair", "Sit", "Sitting"}, {"Pew", "Sit", "Sitting"}, {"Bunk", "Sleep", "sleep-right"}};
  for (const auto& [place, posture, animation] : places) {
    SCOPED_TRACE(place);
    child.Drag("Tom", place);
    const Vec2 position = room.Position("Tom");
    LeaveAndReturn();
    Relaunch();
    child.Wait(1);
    EXPECT_EQ(room.Count("Tom"), 1);
    EXPECT_EQ(room.HolderOf("Tom"), place);
    EXPECT_EQ(Posture(), posture);
    EXPECT_EQ(Playing(), animation);
    EXPECT_THAT(room.Position("Tom"), IsNear(position));
  }
  // Bunk comes last in the table, so Tom is lying down here and his collider is wide and low.
  // Picking him up must restore the tall standing one.
  EXPECT_EQ(Tom().TouchCollider().Size(), Vec2(3.85F, 1.4F));
  child.Drag("Tom", {9, -3});
  EXPECT_EQ(Posture(), "Stand");
  EXPECT_FALSE(Tom().currentBed);
  EXPECT_GT(Tom().TouchCollider().Size().y, 5);
}

TEST_F(Parlour, ACharacterWhoseSeatHasGoneComesBackOnTheFloor) {
  child.Drag("Tom", "Chair");
  // The state is taken while Tom is seated and used only after the chair is destroyed, so it
  // refers to a seat that no longer exists. He must then stand at the foot of the wall.
  const Json state = Tom().GetSceneStateData();
  child.Drag("Tom", {9, -3});
  Thing("Chair").DestroySceneObject();
  game.Step();
  Tom().PlaceInsideScene(state);
  child.Wait(1);
  EXPECT_EQ(Posture(), "Stand");
  EXPECT_NEAR(Tom().Bottom(), core::kWallFoot, 0.01);
}

// Plays slide, trampoline and plain sensor in turn, depending on the id that the test assigns.
struct Ride : core::IEntity, ISlide, ICharacterSensor {
  LUMO_COMPONENT(Ride, IEntity)

 public:
  void Init() override {}
  // As a BULB it refuses riders, so a character carried over it is only sensed and never seated.
  bool OnHandleInteractee(core::IObject& /*rider*/) override { return id != ID::BULB; }
  bool SeatsRider() const override { return hasSeat; }
  void OnCharacterEnter(CharacterBehaviour& /*character*/) override { ++visitors; }
  void OnCharacterExit(CharacterBehaviour& /*character*/) override { --visitors; }

  bool hasSeat = true;
  // Goes up on entry and down on exit, so a repeated entry would show as 2 and a lost exit as a
  // value left above 0.
  int visitors = 0;
};
LUMO_DEFINE(Ride);

TEST_F(Parlour, RidesSetThePostureAndSensorsNoticeWhoIsCarriedPast) {
  Ride& ride = Make<Ride>("Ride", {13, 4, 20});
  // The seatless slide follows the one with a seat, so Stand has to replace Sit and can't be a
  // leftover.
  const std::tuple<int, bool, const char*> cases[] = {
      {ID::SLIDE, true, "Sit"}, {ID::SLIDE, false, "Stand"}, {ID::TRAMPOLINE, true, "Trampoline"}};
  for (const auto& [kind, hasSeat, posture] : cases) {
    ride.id = kind;
    ride.hasSeat = hasSeat;
    Tom().SimulateInteractionWith(ride);
    EXPECT_EQ(Posture(), posture);
  }

  ride.id = ID::BULB;
  child.PickUp("Tom");
  child.CarryTo(ride);
  EXPECT_EQ(ride.visitors, 1);
  child.CarryTo({8, -2});
  EXPECT_EQ(ride.visitors, 0);
}

struct Tub : core::IEntity {
  LUMO_COMPONENT(Tub, IEntity)

 public:
  void Init() override {}
  bool OnHandleInteractee(core::IObject& bather) override {
    // Logs each offer, so a bather that is turned away beforehand leaves no name.
    bathers.push_back(bather.Name());
    return true;
  }

  std::vector<std::string> bathers;
};
LUMO_DEFINE(Tub);

TEST_F(Parlour, OnlyANewBornIsOfferedToABabyBath) {
  Tub& tub = Make<Tub>("Tub", {20, -5, 1}, {4, 3});
  tub.id = ID::BATHPOOL;
  Bring("Dot", 4);
  Bring("Bo", 6);
  // Bo is a baby but no newborn. The exact match below demands that Bo is never offered and that
  // Dot is offered once.
  child.Drag("Bo", tub);
  child.Drag("Dot", tub);
  EXPECT_THAT(tub.bathers, testing::ElementsAre("Dot"));
}

TEST_F(Parlour, WhatIsLetGoInFrontOfACharacterFallsAtItsFeet) {
  Bring("Puppy", 5);
  for (const char* someone : {"Tom", "Puppy"}) {
    Ref<Node> pebble = Lay("tests/Pebble");
    child.Drag(*pebble, room.Position(someone) + Vec2(0, 0.9F));
    EXPECT_NEAR(pebble->Get<core::IObject>()->Bottom(), Thing(someone).Bottom() - 0.1F, 0.01) << someone;
    // In front means a smaller z than the character's, but still above 0.
    EXPECT_LT(pebble->Position().z, Thing(someone).Position().z);
    EXPECT_GT(pebble->Position().z, 0);
  }
}

TEST_F(Parlour, ASwimmerLeansIntoTheStrokeAndStraightensUp) {
  Hub().IsUnderwaterScene = true;
  child.PickUp("Tom");
  // Fifteen frames carry Tom right from x = 9 to 14.6, which tilts him to a negative angle. He is
  // still held during the wait, so it is the stopping that straightens him, not the release.
  for (int frame = 0; frame < 15; ++frame) child.Move(0, {9 + 0.4F * frame, -3});
  EXPECT_LT(Tom().GetNode().Angle(), -30);
  child.Wait(2);
  EXPECT_NEAR(Tom().GetNode().Angle(), 0, 1);
}

TEST_F(Parlour, ATapOffersAnimationsAndTheChosenOneIsRemembered) {
  Give("common/Apple", "Tom/LeftHand");
  child.Tap("Tom");
  ASSERT_TRUE(AnimationSelector::IsVisible());
  EXPECT_GT(room.Position("SelectorWindow").x, room.Position("Tom").x);
  EXPECT_TRUE(room.Has("expression_1"));
  child.Wait(0.5F);
  child.Tap("Tabs/Dance");
  child.Tap("dance_2");
  child.Wait(0.2F);
  EXPECT_EQ(Playing(), "dance_2");
  // Dancing puts held things away. The apple must be back in the same hand, once, when Idle is
  // chosen after the return.
  EXPECT_FALSE(room.Has("Apple"));
  EXPECT_EQ(Events("Animation_selected").size(), 1);

  LeaveAndReturn();
  child.Wait(0.2F);
  EXPECT_EQ(Playing(), "dance_2");
  child.Tap("Tom");
  child.Wait(0.5F);
  child.Tap("Choices/Idle");
  EXPECT_TRUE(room.IsIn("Apple", "LeftHand"));
  EXPECT_EQ(CountAll("Apple"), 1);
  EXPECT_FALSE(Tom().GetSceneStateData()["CharacterState"].Has("animation"));
  // Tom was tapped twice, once before and once after the return, and each opening counts.
  EXPECT_EQ(Service<Settings>().GetInt("CharacterAnimationWindowOpened"), 2);
}

TEST_F(Parlour, EveryAnimationOnOfferIsInTheRig) {
  const AnimationSelector& table = *Template<AnimationSelector>("characters/AnimationSelector");
  for (const auto& category : {table.danceAnimations, table.exerciseAnimations, table.expressionAnimations,
                               table.fightAnimations, table.musicalAnimations, table.superHeroAnimations}) {
    // The table names clips as text, so a misspelt one shows up only when it is looked up in the
    // animator.
    for (const AnimationInfo& item : category) EXPECT_TRUE(Tom().animator->HasState(item.clip)) << item.clip;
  }
}

TEST_F(Parlour, TheSelectorClosesAndStaysClosedWhenItShould) {
  // Another tap on Tom, a tap elsewhere, the back button and dragging Tom away each have to close
  // it. Each round reopens it by tapping Tom, which works only if the round before really closed
  // it.
  const std::function<void()> closers[] = {
      [&] { child.Tap("Tom"); },
      [&] { child.Tap({3, 4}); },
      [&] { child.Back(); },
      [&] { child.Drag("Tom", {11, -2}); },
  };
  for (const auto& close : closers) {
    child.Tap("Tom");
    ASSERT_TRUE(AnimationSelector::IsVisible());
    close();
    EXPECT_FALSE(AnimationSelector::IsVisible());
  }
  // A seated character is offered no animations, so the tap opens nothing.
  child.Drag("Tom", "Chair");
  child.Tap("Tom");
  EXPECT_FALSE(AnimationSelector::IsVisible());
}

TEST_F(Parlour, AChoiceForACharacterThatHasGoneOnlyClosesTheSelector) {
  child.Tap("Tom");
  child.Wait(0.5F);
  // Tom is unloaded while the selector is still open. The choice that follows must close it
  // without touching him or logging an event.
  Tom().UnloadObject();
  game.Step();
  child.Tap("expression_1");
  EXPECT_FALSE(AnimationSelector::IsVisible());
  EXPECT_THAT(Events("Animation_selected"), testing::IsEmpty());
}

TEST_F(Parlour, ADancerWhoIsPutToBedGetsItsThingsBack) {
  Give("common/Apple", "Tom/LeftHand");
  // Starts the dance without the selector. The bed then ends it by changing the posture, and that
  // route must return the apple too, just as choosing Idle does.
  Tom().CurrentState()->SetAnimation("dance_1");
  child.Drag("Tom", "Bunk");
  EXPECT_TRUE(room.IsIn("Apple", "LeftHand"));
}

}  // namespace
}  // namespace lumo::characters
