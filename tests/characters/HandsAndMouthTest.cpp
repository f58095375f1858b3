/*
 * Checks what a character's hands, mouth and eyes do with what is brought to them, and what of it
 * is recorded. Things are mainly dragged as a child would; the test of tablets and teeth calls the
 * mouth directly. Small components defined here serve as a held tool, a tablet and teeth, and the
 * first two note what they are told so that the tests can read it.
 */
#include "characters/Contacts.h"
#include "characters/Parlour.h"
#include "characters/parts/CharacterMouth.h"
#include "core/entities/RestPoint.h"
#include "engine/scene/Define.h"

namespace lumo::characters {
namespace {

TEST_F(Parlour, EachHandHoldsOneThingAndKeepsIt) {
  Give("common/Apple", "Tom/LeftHand");
  Give("common/Carrot", "Tom/LeftHand");
  // The left hand already holds the apple, so the carrot must be refused.
  EXPECT_EQ(room.HolderOf("Carrot"), "");
  child.Drag("Carrot", "Tom/RightHand");

  LeaveAndReturn();
  Relaunch();
  child.Wait(0.5F);
  EXPECT_EQ(CountAll("Apple"), 1);
  EXPECT_TRUE(room.IsIn("Carrot", "RightHand"));
  EXPECT_THAT(room.Position("Apple"), IsNear(Part("LFIST_Transform").Position()));
  // The hand's animation layer has weight 1 while something is held, and must drop to 0 once the
  // hand is emptied.
  EXPECT_EQ(Tom().animator->LayerWeight(CharacterBehaviour::LEFT_HAND_ANIM_LAYER), 1);

  child.Drag("Apple", {14, -6});
  EXPECT_EQ(Tom().animator->LayerWeight(CharacterBehaviour::LEFT_HAND_ANIM_LAYER), 0);
  EXPECT_EQ(Tom().Record()["parts"].Size(), 1);
}

TEST_F(Parlour, ACharacterThatWasNeverSetUpKeepsItsWholeRecord) {
  Give("common/Apple", "Tom/LeftHand");
  Give("Cap");
  const Json record = Tom().Record();
  // The copy is inactive when it restores the record; writing it out again must not drop what was
  // never built from it.
  auto& copy = Template<CharacterBehaviour>("characters/Tom").Instantiate({.active = false});
  copy.Restore(record);
  for (const char* key : {"parts", "wearables", "skin"}) EXPECT_EQ(copy.Record()[key], record[key]) << key;
}

struct Sprayer : core::IOSimple, IHeldInHand {
  LUMO_COMPONENT(Sprayer, IOSimple)

 public:
  void OnTakenInHand(bool isLeftHand) override { side = isLeftHand ? "left" : "right"; }
  void OnLeftHand() override { side = ""; }

  std::string side;
};
LUMO_DEFINE(Sprayer);

TEST_F(Parlour, AToolIsHeldByItsGripAndToldOfTheHand) {
  auto& tool = Make<Sprayer>("Tool", {13, -6, 5});
  auto& grip = tool.GetNode().Add<core::RestPoint>();
  // The grip lies 0.4 below the tool's origin, so the held tool is expected 0.4 above the hand's,
  // turned by the grip's 30 degrees.
  grip.restPoint = {0, -0.4F};
  grip.rotationInDegrees = 30;
  int held = 0;
  Hand("Tom/RightHand").OnChildAddedCallback.Add(tool, [&] { ++held; });
  Hand("Tom/RightHand").OnChildRemovedCallback.Add(tool, [&] { --held; });

  child.Drag(tool, "Tom/RightHand");
  EXPECT_EQ(tool.side, "right");
  EXPECT_EQ(held, 1);
  EXPECT_THAT(tool.LocalPosition(), IsNear(Vec2(0, 0.4F)));
  EXPECT_NEAR(tool.GetNode().LocalAngle(), 30, 0.01);

  child.Drag(tool, {14, -6});
  EXPECT_EQ(tool.side, "");
  EXPECT_EQ(held, 0);
}

TEST_F(Parlour, WhoeverIsCarriedInAHandIsThereOnceOnReturn) {
  for (const char* small : {"Puppy", "Bo", "Dot"}) {
    SCOPED_TRACE(small);
    Bring(small, 14);
    child.Drag(small, "Tom/RightHand");
    ASSERT_TRUE(room.IsIn(small, "RightHand"));
    // Whoever is in the hand is not among the parts in Tom's own record; recorded there too, it
    // could come back twice.
    EXPECT_EQ(Tom().Record()["parts"].Size(), 0);
    LeaveAndReturn();
    child.Wait(0.2F);
    EXPECT_EQ(room.Count(small), 1);
    EXPECT_TRUE(room.IsIn(small, "RightHand"));
    // Empties the hand for the next one.
    child.Drag(small, {22, -6});
  }
}

TEST_F(Parlour, APetStaysInTheRoomWhenItsHolderGoes) {
  Bring("Kitten", 14);
  child.Drag("Kitten", "Tom/RightHand");
  Tom().UnloadObject();
  child.Wait(1);
  EXPECT_LE(Thing("Kitten").Bottom(), core::kWallFoot + 0.01F);
}

TEST_F(Parlour, FoodIsEatenButNotInBed) {
  child.Wait(3);
  EXPECT_FALSE(Give("common/Cookie", Part("Mouth")));
  EXPECT_EQ(room.TimesHeard("eating"), 1);
  EXPECT_TRUE(Give("tests/Pebble", Part("Mouth")));

  child.Drag("Tom", "Bunk");
  // In the bunk the cookie must be left uneaten; once out of it, Tom must eat again.
  EXPECT_TRUE(Give("common/Cookie", Part("Mouth")));
  child.Drag("Tom", {9, -3});
  EXPECT_FALSE(Give("common/Cookie", Part("Mouth")));
}

struct Pill : core::IOSimple, ITablet {
  LUMO_COMPONENT(Pill, IOSimple)

 public:
  bool TabletEffect(CharacterBehaviour& /*character*/, bool isNormalBehaviour) override {
    found.push_back(isNormalBehaviour);
    return false;
  }

  std::vector<bool> found;
};
LUMO_DEFINE(Pill);

struct Denture : core::IOSimple, ITeeth {
  LUMO_COMPONENT(Denture, IOSimple)
};
LUMO_DEFINE(Denture);

TEST_F(Parlour, TabletsWorkAndTeethShock) {
  CharacterMouth& mouth = *Part("Mouth").Get<CharacterMouth>();
  auto& pill = Make<Pill>("Pill", {13, -6, 5});
  EXPECT_TRUE(mouth.OnHandleInteractee(pill));
  EXPECT_TRUE(room.Has("Chewing"));
  child.Wait(1.1F);
  EXPECT_FALSE(room.Has("Chewing"));
  mouth.OnHandleInteractee(pill);
  // The pill notes the flag on each call: normal for the first, no longer normal for the second.
  EXPECT_THAT(pill.found, testing::ElementsAre(true, false));

  // The shock should show after 0.5 s and be over by 1.1 s, giving way to the clip that fits
  // standing or sitting.
  const auto expectShock = [&](const char* during, const char* after) {
    mouth.OnHandleInteractee(Make<Denture>("Denture", {13, -6, 5}));
    child.Wait(0.5F);
    EXPECT_EQ(Playing(), during);
    child.Wait(0.6F);
    EXPECT_EQ(Playing(), after);
  };
  expectShock("shock_pose", "Idle");
  child.Drag("Tom", "Chair");
  expectShock("Sitting_Lady_shock", "Sitting");
}

TEST_F(Parlour, EyesFollowWhatIsCarriedNearby) {
  Lay("common/Apple");
  child.PickUp("Apple");
  child.CarryTo({14, -1});
  EXPECT_GT(Part("Gaze").LocalPosition().x, 0.05F);
  // Seven units further right the apple no longer draws the eyes, and the gaze must return exactly
  // to its rest.
  child.CarryTo({21, -1});
  EXPECT_EQ(Part("Gaze").LocalPosition(), Vec3(0));
}

}  // namespace
}  // namespace lumo::characters
