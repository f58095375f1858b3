// The clinic, the clothes shop and the hair salon: the rooms where people are looked after and dressed.

#include "characters/CharacterBehaviour.h"
#include "core/systems/SceneItems.h"
#include "engine/animation/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/library/photos/Blur.h"
#include "objects/town_services/shop/Hangers.h"
#include "objects/town_services/shop/Parcels.h"
#include "rooms/Guests.h"
#include "shell/SceneBuilder.h"
#include "support/GameTest.h"

namespace lumo {
namespace {

// Inherits the constructors of GameTest, so each fixture below only has to name the room it starts
// in.
struct Visit : GameTest {
  using GameTest::GameTest;

  /// Pulls somebody out of the drawer, and shuts it again.
  void Bring(const char* name, const play::At& to, const char* tab = "AdultsTab") {
    // The drawer must be shut on entry, because the same button opens and shuts it: were it open,
    // the first tap here would close it. The tab is tapped a second later, once the drawer is out.
    for (const char* button : {"DrawerButton", tab}) {
      child.Tap(button);
      child.Wait(1);
    }
    child.Drag(name, to);
    child.Tap("DrawerButton");
    child.Wait(1);
  }
};

struct Clinic : Visit {
  Clinic() : Visit("Clinic_Entrance") {}

  // Waits first for loading to begin and only then for it to end. Without the first wait, the
  // second could return at once, with the old room still in place. The last four seconds leave
  // time for the arrival to play out.
  void RideTo(const char* floorButton) {
    child.Tap(floorButton);
    game.WaitUntil(shell::SceneBuilder::IsSceneLoading, "the departure", 10);
    game.WaitForScene();
    child.Wait(4);
  }
};

TEST_F(Clinic, TheLiftCarriesSomeoneUpAndDownWithWhatTheyWear) {
  Bring("Ben", {29, -3});
  child.Drag("MaskBox", "Ben");
  // The box may hand out either mask, so the name is settled here, while the mask is known to be
  // in the room, and used again after the ride and the relaunch.
  const char* mask = room.Has("CatMask") ? "CatMask" : "FaceMask";
  child.Tap("EntranceButton");
  child.Wait(2);
  child.Drag("Ben", "Lift");

  RideTo("WardButton");
  EXPECT_EQ(room.Name(), "Clinic_Ward");
  // The room is a different one now, so this shows that the rider came along as something the lift
  // holds, not as a loose figure set down nearby.
  EXPECT_EQ(room.HolderOf("Ben"), "Lift");
  RideTo("EntranceButton");
  EXPECT_EQ(room.Name(), "Clinic_Entrance");
  child.Drag("Ben", {58, -4});
  child.Relaunch();
  EXPECT_NEAR(room.Position("Ben").x, 58, 0.1F);
  EXPECT_TRUE(room.IsIn(mask, "Ben"));
}

TEST_F(Clinic, TheSnackMachineGivesWhatItsScreenShows) {
  // The names follow the order in which the machine steps through its snacks: one tap on the
  // choice from the start gives the apple, the next gives the pretzel. Swapping them would fail
  // the test.
  for (const char* snack : {"Apple", "Pretzel"}) {
    child.Tap("Choice");
    child.Tap("Delivery");
    child.Wait(1);
    child.Drag(snack, "ReceptionDesk");
    EXPECT_EQ(room.HolderOf(snack), "ReceptionDesk");
  }
}

TEST_F(Clinic, ASnackFromTheMachineIsGoneOnceEaten) {
  Bring("Ben", {29, -3});
  child.Tap("Choice");
  child.Tap("Delivery");
  child.Wait(1);
  child.Drag("Apple", PartOf("Ben", "Mouth"));
  child.Wait(6);
  // Looks through the whole room, not only at Ben's mouth, so a snack that was let fall or put
  // back would fail too.
  EXPECT_FALSE(room.Has("Apple"));
}

struct Ward : Visit {
  Ward() : Visit("Clinic_Ward") {}
};

TEST_F(Ward, ABedTakesOnlyWhoIsLetGoOverIt) {
  const float middle = room.Position("WardBed").x;
  // Three units to the side and low on the floor is beside the bed. The second drop is at the
  // bed's own x and higher up, so only the place of letting go differs.
  Bring("Ben", {middle + 3, -6});
  EXPECT_EQ(room.HolderOf("Ben"), "");
  child.Drag("Ben", {middle, -1.5F});
  EXPECT_EQ(room.HolderOf("Ben"), "WardBed");
}

TEST_F(Ward, TheGreenBedHasItsPillowOnTheRightAndTheSleeperLiesThatWay) {
  Bring("Ben", {room.Position("GreenWardBed").x, -1.5F});
  ASSERT_EQ(room.HolderOf("Ben"), "GreenWardBed");
  EXPECT_EQ(room.Get<Animator>("Ben").CurrentState(), "sleep-right");
  child.LeaveAndReturn();
  // The first check follows a drop by hand, this one a restored room. The side must therefore come
  // from the bed and not be something that only the drop sets.
  EXPECT_EQ(room.Get<Animator>("Ben").CurrentState(), "sleep-right");
}

TEST_F(Ward, TheTubeFollowsTheOxygenMaskWhichGoesHomeWhenThePatientLeaves) {
  // Taken before anything is touched, since this is the spot to which the mask must return in the
  // end.
  const Vec2 home = room.Position("OxygenMask");
  Bring("Ben", {7, -1.5F});
  ASSERT_EQ(room.HolderOf("Ben"), "WardBed");
  child.Drag("OxygenMask", "Ben");
  ASSERT_TRUE(room.IsIn("OxygenMask", "Ben"));
  // The last point of the line is the tube's loose end. It is compared in the room's coordinates
  // with the mask, which has just moved from its home to Ben's face.
  const Vec2 tubeEnd = room.Get<LineRenderer>("OxygenUnit/Tube").points.back();
  EXPECT_LT(glm::distance(tubeEnd, room.Position("OxygenMask")), 0.2F);
  child.Drag("Ben", {24, -4});
  child.Wait(2);
  EXPECT_THAT(room.Position("OxygenMask"), IsNear(home));
}

TEST_F(Ward, ANewBornKeepsItsCotAndItsPacifier) {
  child.ScrollTo(40);
  Bring("Dot", "Cot", "KidsTab");
  child.Drag("Pacifier", "Dot");
  child.Relaunch();
  EXPECT_EQ(room.HolderOf("Dot"), "Cot");
  EXPECT_TRUE(room.IsIn("Pacifier", "Dot"));
}

TEST_F(Ward, TheEyeChartsButtonsBlurItAndSharpenIt) {
  child.Tap("Farther");
  EXPECT_GT(room.Get<library::Blur>("EyeChart").amt, 0);
  child.Tap("Nearer");
  // One step farther and one nearer must cancel out exactly, so the comparison has no tolerance.
  EXPECT_EQ(room.Get<library::Blur>("EyeChart").amt, 0);
}

struct ClothShop : Visit {
  ClothShop() : Visit("ClothShop_Floor") {}
};

TEST_F(ClothShop, TheMannequinKeepsTheOutfitThatItsButtonChose) {
  // Finds the shirt anew at each call. After leaving and returning, the mannequin is a newly built
  // one, and a renderer kept from before would no longer be valid.
  const auto shirt = [] { return PartOf("ShopMannequin", "Shirt").Get<SpriteRenderer>()->sprite; };
  const Sprite before = shirt();
  child.Tap("ShopMannequin/Switch");
  const Sprite chosen = shirt();
  EXPECT_NE(chosen, before);
  child.LeaveAndReturn();
  EXPECT_EQ(shirt(), chosen);
}

// Dropped over the mannequin's head, the microphone falls to its feet, within reach of its hand. A nose or eyebrows
// lying at her feet stay there too: while the room comes back, nothing puts itself on her face.
TEST_F(ClothShop, WhatLiesAtTheMannequinsFeetStaysThere) {
  const Vec2 hand = PartOf("ShopMannequin", "RightHand").Position();
  child.Drag("Microphone", hand + Vec2(0, 2.5F));
  child.Wait(1);
  ASSERT_FALSE(room.IsIn("Microphone", "ShopMannequin"));
  for (const char* bowl : {"NoseBowl", "BrowBowl"}) {
    child.Tap(bowl);
    child.Wait(1);
  }
  // Both are first laid down loose, away from the mannequin, so that the saved file has an entry
  // of their own for MoveItems to shift. Moving them in the file rather than by hand means that no
  // letting go is involved: only the loading of the room could put them on her.
  child.Drag("ClownNose", {50, -5});
  child.Drag("FuzzyBrows", {52, -5});
  const Vec2 feet = room.Position("ShopMannequin");
  ReturnWithEditedFile(game, [&](Json& file) {
    MoveItems(file, "characters/ClownNose", feet + Vec2(-0.3F, 0));
    MoveItems(file, "characters/FuzzyBrows", feet + Vec2(0.3F, 0));
  });
  child.Wait(1);
  for (const char* thing : {"Microphone", "ClownNose", "FuzzyBrows"}) {
    // The count comes first because a thing that had vanished would also pass as not worn.
    ASSERT_EQ(room.Count(thing), 1) << thing;
    EXPECT_FALSE(room.IsIn(thing, "ShopMannequin")) << thing;
  }
  EXPECT_NEAR(room.Position("ClownNose").x, feet.x - 0.3F, 0.05F);
  EXPECT_NEAR(room.Position("FuzzyBrows").x, feet.x + 0.3F, 0.05F);
}

TEST_F(ClothShop, WhatTheMannequinWearsOnHairAndWristIsThereOnceAfterLeaving) {
  // The count runs on and may already be above zero, so only its change during this test says
  // anything.
  const int rescued = core::RescuedSoFar();
  child.Tap("ClipBowl");
  child.Tap("BangleBowl");
  child.Wait(1);
  child.Drag("FlowerClip", Vec2(PartOf("ShopMannequin", "HairClips").Position()));
  child.Drag("BeadBracelet", Vec2(PartOf("ShopMannequin", "RightWrist").Position()));
  for (const char* thing : {"FlowerClip", "BeadBracelet"}) ASSERT_TRUE(room.IsIn(thing, "ShopMannequin")) << thing;
  // The relaunch starts from what the first return restored, so a copy made on either way back
  // would show up in the count.
  for (const bool relaunch : {false, true}) {
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    for (const char* thing : {"FlowerClip", "BeadBracelet"}) {
      EXPECT_EQ(room.Count(thing), 1) << thing;
      EXPECT_TRUE(room.IsIn(thing, "ShopMannequin")) << thing;
    }
  }
  EXPECT_EQ(core::RescuedSoFar(), rescued) << "kept by the mannequin's own record";
}

// The wooden dancer's wrist is drawn like anyone's, but there is nobody to wear the bracelet.
TEST_F(ClothShop, TheDancersWristTakesNoBracelet) {
  // Searched for under the dancer, because the mannequin in the same shop has a part of this name
  // too.
  const Vec2 wrist = room.Find("Dancer").FindDeep("RightWrist")->Position();
  child.ScrollTo(wrist.x);
  // Set down three units right of the wrist and two below it, so that the bracelet starts clear of
  // it and the drag is a real attempt to put it on.
  room.Spawn("characters/BeadBracelet", wrist + Vec2(3, -2));
  child.Wait(1);
  child.Drag("BeadBracelet", wrist);
  child.Wait(1);
  EXPECT_NE(room.HolderOf("BeadBracelet"), "RightWrist");
}

TEST_F(ClothShop, FacePaintLeavesAnotherDesignEachTime) {
  child.ScrollTo(55);
  Bring("Coco", {50, -4});
  // Each call paints once and returns the sprite of the last layer under the tattoos. The paint
  // itself must not stay on Coco, or the second call would have nothing free to drag.
  const auto paint = [&] {
    child.Drag("FacePaint", "Coco");
    EXPECT_FALSE(room.IsIn("FacePaint", "Coco"));
    const auto layers = PartOf("Coco", "Tattoos").GetAllInChildren<SpriteRenderer>();
    return layers.back()->sprite;
  };
  const Sprite first = paint();
  // Without this, an empty first layer would make the comparison below pass with just one design
  // painted.
  EXPECT_TRUE(first);
  EXPECT_NE(paint(), first);
}

// The turning rack spins under a finger and keeps going after a flick, its hangers upright; it keeps what hangs on it.
TEST_F(ClothShop, TheTurningRackSpinsWithItsClothesUprightAndKeepsThem) {
  auto wheel = [&]() -> services::IORotatingHanger& { return room.Get<services::IORotatingHanger>("Wheel"); };
  // The w of a rotation is the cosine of half its angle, so 1 means not turned, and -1 stands for
  // the same attitude. The tolerance of 0.001 lets a hanger lean by about 5 degrees.
  const auto upright = [&] {
    for (const char* hanger : {"Hanger1", "Hanger2", "Hanger3", "Hanger4"}) {
      const Quat turned = room.Find(hanger).Rotation();
      if (std::abs(std::abs(turned.w) - 1) > 1e-3F) return false;
    }
    return true;
  };
  const auto angle = [&] { return glm::degrees(glm::angle(wheel().GetNode().LocalRotation())); };
  const Vec2 hub = wheel().Position();
  child.ScrollTo(hub.x);

  // A drag about the hub turns it by the angle swept; one through the hub itself, where there is no angle, not at all.
  const float before = angle();
  // From the right of the hub to straight above it is a quarter turn, hence the 90 degrees
  // expected below, give or take 2.
  child.Down(0, hub + Vec2(0.6F, 0));
  child.Move(0, hub + Vec2(0, 0.6F));
  EXPECT_NEAR(angle(), before + 90, 2);
  child.Move(0, hub);
  child.Move(0, hub + Vec2(0, -0.6F));
  // At the hub the finger's offset has no length and so no direction. An angle worked out from it
  // could turn into NaN, which would then stay in the wheel's rotation.
  EXPECT_FALSE(std::isnan(angle()));
  child.Up(0);
  EXPECT_TRUE(upright());
  const float flicked = angle();
  child.Wait(0.5F);
  // No finger is down any more, so a change of over one degree in half a second can only come from
  // the wheel's own spin.
  EXPECT_GT(std::abs(angle() - flicked), 1) << "it keeps turning";
  EXPECT_TRUE(upright());
  EXPECT_LE(wheel().force, 800);

  // One garment to a hanger; the empty ones take one, the full ones refuse another.
  EXPECT_TRUE(room.IsIn("SpottyDress", "Wheel"));
  EXPECT_TRUE(room.IsIn("StarClothes", "Wheel"));
  // Gives the spin time to die down before a garment is taken off, since the hangers travel with
  // the wheel.
  child.Wait(5);
  child.Drag("StarClothes", {18, -6.8F});
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("StarClothes", "Wheel"));
  // With the star clothes off, only the dress still hangs, so three of the four hangers are free
  // and the search stops at the first of them.
  const auto emptyHanger = [&]() -> std::string {
    for (const char* hanger : {"Hanger1", "Hanger2", "Hanger3", "Hanger4"}) {
      if (!room.Get<services::IOHanger>(hanger).child) return hanger;
    }
    return "";
  };
  child.Drag("StarClothes", emptyHanger());
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("StarClothes", "Wheel"));
  int onHangers = 0;
  for (const char* hanger : {"Hanger1", "Hanger2", "Hanger3", "Hanger4"}) {
    onHangers += room.Get<services::IOHanger>(hanger).child ? 1 : 0;
  }
  // Two garments on two hangers: the clothes hung back neither pushed the dress off nor share its
  // hanger.
  EXPECT_EQ(onHangers, 2);

  for (int visit = 0; visit < 2; ++visit) {
    child.LeaveAndReturn();
    child.Wait(1);
    EXPECT_TRUE(room.IsIn("SpottyDress", "Wheel")) << visit;
    EXPECT_TRUE(room.IsIn("StarClothes", "Wheel")) << visit;
    // Search::All takes in hidden nodes as well, so a second copy cannot go unnoticed by being
    // switched off.
    EXPECT_EQ(room.FindAll("StarClothes", Search::All).size(), 1U) << visit;
    EXPECT_TRUE(upright()) << visit;
  }
}

struct HairSalon : Visit {
  HairSalon() : Visit("HairSalon_Studio") {}
};

TEST_F(HairSalon, ACustomerGetsTrinketsAndIsStillSeatedNextTime) {
  Bring("Jade", {6.8F, -2});
  child.Wait(1);
  const Vec2 seated = room.Position("Jade");
  child.Drag("Bows", PartOf("Jade", "HairClips"));
  child.Drag("Hoops", PartOf("Jade", "Earrings"));
  child.Drag("Beads", PartOf("Jade", "LeftHand"));
  // What is dragged is a supply, and what is worn is a piece out of it under another name: Bows
  // gives BowClip, Hoops gives HoopEarrings and Beads gives BeadBracelet.
  for (const char* trinket : {"BowClip", "HoopEarrings", "BeadBracelet"}) {
    EXPECT_TRUE(room.IsIn(trinket, "Jade")) << trinket;
  }
  child.LeaveAndReturn();
  child.Wait(2);
  EXPECT_EQ(room.HolderOf("Jade"), "SalonChair");
  EXPECT_THAT(room.Position("Jade"), IsNear(seated));
}

TEST_F(ClothShop, AThreadBallIsSewnIntoClothesOfItsColourOneAtATime) {
  // Counted beforehand, as the shop may already have such clothes on show; the checks below look
  // only at the increase.
  const int hearts = room.Count("HeartClothes");
  const int dungarees = room.Count("BlueDungarees");
  child.ScrollTo(room.Position("Machine").x);
  // The second finger holds the blue ball ready while the first delivers the red one. The blue
  // ball thus reaches the machine while it is busy.
  child.PickUp("BlueThread", 1);
  child.Drag("RedThread", "Machine");
  child.CarryTo("Machine", 1);
  child.LetGo(1);
  EXPECT_TRUE(room.Has("Spool/RedThread"));
  EXPECT_FALSE(room.Has("Spool/BlueThread"));
  child.Wait(3);
  EXPECT_EQ(room.Count("HeartClothes"), hearts + 1);
  EXPECT_EQ(room.Count("BlueDungarees"), dungarees) << "the blue ball was refused while the red one was sewn";
  EXPECT_FALSE(room.IsIn("RedThread", "SewingTable"));

  child.Wait(2);
  const int violets = room.Count("VioletDungarees");
  child.Drag("VioletThread", "Machine");
  child.Wait(0.5F);
  // Makes sure that the ball is still on the spool, so that the room really is left in the middle
  // of sewing.
  ASSERT_TRUE(room.Has("Spool/VioletThread"));
  child.LeaveAndReturn();
  child.Wait(4);
  EXPECT_EQ(room.Count("VioletDungarees"), violets + 1) << "left while it sewed, it is sewn once";
  EXPECT_EQ(room.Count("BlueDungarees"), dungarees);
  // The earlier garment must not be sewn again either when the machine takes up its work after the
  // return.
  EXPECT_EQ(room.Count("HeartClothes"), hearts + 1);
}

}  // namespace
}  // namespace lumo
