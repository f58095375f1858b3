/*
 * Sends a child's touches through the monster house and its yard and checks what the things there
 * hold, show and sound. The two fixtures differ in the room they open, and things are found by
 * name or by a path such as ClothesWasher/Drum. Many tests share one course: set something up,
 * leave and return, relaunch after that, and check that the thing is there once and in its old
 * holder. Where the count of rescued things is compared, it must not have risen, which shows that
 * the holders brought their things back themselves.
 */
#include "characters/parts/CharacterHand.h"
#include "core/systems/SceneItems.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "islands/monster_house/ColourChangers.h"
#include "islands/monster_house/Furniture.h"
#include "islands/monster_house/Gifts.h"
#include "islands/monster_house/Gramophone.h"
#include "islands/monster_house/IETrampoline.h"
#include "islands/monster_house/IOTowel.h"
#include "islands/monster_house/Washers.h"
#include "islands/monster_house/Yard.h"
#include "objects/library/food/IOEatableItem.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using islands::IOWashingMachine;
using islands::IOWM;

struct MonsterHouse : WithGuests {
  MonsterHouse() : WithGuests("MonsterHouse_Inside") {}

  // The notes node is inactive while nothing plays, so the search has to include inactive nodes.
  bool NotesShow() { return room.Find("MusicCorner/Notes", Search::All).IsActive(); }
  // Food counts as gone if it has left the room or is parked far below it, under y -50. The
  // presence test comes first so that the position is not asked of something that isn't there.
  bool IsGone(std::string_view food) { return !room.Has(food) || room.Position(food).y < -50; }
};

TEST_F(MonsterHouse, TheBackOfTheOpenWardrobeLeadsHereAndBack) {
  // The fixture has already opened the monster house, so the test first goes over to the bedroom,
  // where this way in begins.
  game.Open("Apartment_Bedroom");
  child.Wait(3);
  // The wardrobe starts open: the first tap shuts it and the second opens it again, and the way
  // through its back is tried after that.
  child.Tap("Wardrobe/Doors");
  child.Wait(1);
  ASSERT_FALSE(room.Find("Wardrobe/Inside", Search::All).IsActive()) << "closed, the wardrobe hides its back";
  child.Tap("Wardrobe/Doors");
  child.Wait(1);
  EXPECT_TRUE(LeadsThereAndBack("MonsterDoor", "MonsterHouse_Inside", "WardrobeBack"));
}

TEST_F(MonsterHouse, TheTowelWasherTakesOneTowelWhileOpenAndWashesItShut) {
  // The counter runs on through the whole process, so it is compared with its value at the start
  // and not with zero.
  const int rescued = core::RescuedSoFar();
  auto& washer = room.Get<IOWM>("TowelWasher");
  child.Drag("MonsterTowel", "TowelWasher");
  EXPECT_EQ(room.HolderOf("MonsterTowel"), "") << "a closed washer takes nothing";

  child.Tap("TowelWasher");
  child.Drag("MonsterTowel", "TowelWasher");
  ASSERT_EQ(room.HolderOf("MonsterTowel"), "TowelWasher");
  EXPECT_FALSE(room.Get<islands::IOTowel>("MonsterTowel").IsOpen()) << "folded in the washer";
  child.Drag("PinkTowel", "TowelWasher");
  EXPECT_EQ(room.HolderOf("PinkTowel"), "") << "one towel at a time";

  // Shutting the door on a towel is what starts the wash; there is no separate start button.
  child.Tap("TowelWasher");
  EXPECT_TRUE(washer.IsWashing());
  EXPECT_TRUE(room.Find("TowelWasher/Spin").IsActive());
  // Left in mid-wash, and after a relaunch, the towel is still in the washer, once, and the door is open.
  for (int visit = 0; visit < 2; ++visit) {
    // The first round leaves in mid-wash. The second relaunches from what the first brought back,
    // so it also checks that a restored washer is saved properly again. State 1 is the open door,
    // which means a wash that was broken off is not resumed.
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    EXPECT_EQ(room.Count("MonsterTowel"), 1) << visit;
    EXPECT_EQ(room.HolderOf("MonsterTowel"), "TowelWasher") << visit;
    EXPECT_EQ(room.Get<IOWM>("TowelWasher").currentState, 1) << visit;
  }
  EXPECT_EQ(core::RescuedSoFar(), rescued) << "all kept by the holders' own records";

  // Washed through: the door opens by itself.
  child.Tap("TowelWasher");
  EXPECT_TRUE(room.Get<IOWM>("TowelWasher").IsWashing());
  child.Wait(3.5F);
  EXPECT_FALSE(room.Get<IOWM>("TowelWasher").IsWashing());
  EXPECT_EQ(room.Get<IOWM>("TowelWasher").currentState, 1);
  child.Drag("MonsterTowel", {4, -6.5F});
  EXPECT_EQ(room.HolderOf("MonsterTowel"), "");
}

TEST_F(MonsterHouse, TheDrumWasherWashesClothesAndTakesNoTouchMeanwhile) {
  const int rescued = core::RescuedSoFar();
  // Looks the machine up at each use, because the test leaves the room and relaunches in between
  // and a reference kept from before would belong to the earlier visit.
  auto machine = [&]() -> IOWashingMachine& { return room.Get<IOWashingMachine>("ClothesWasher/Machine"); };
  child.Tap("ClothesWasher/Machine");
  ASSERT_EQ(machine().currentState, 1);
  child.Drag("Pyjamas", "ClothesWasher/Drum");
  ASSERT_TRUE(room.IsIn("Pyjamas", "ClothesWasher/Drum"));
  child.Drag("MonsterTowel", "ClothesWasher/Drum");
  EXPECT_FALSE(room.IsIn("MonsterTowel", "ClothesWasher")) << "the drum is full";

  // This first trip is made with the door open and no wash running; the trips further down are
  // made in mid-wash, when the drum is hidden.
  child.LeaveAndReturn();
  ASSERT_TRUE(room.IsIn("Pyjamas", "ClothesWasher/Drum"));
  ASSERT_EQ(machine().currentState, 1);

  child.Tap("ClothesWasher/Machine");
  EXPECT_TRUE(machine().IsWashing());
  EXPECT_FALSE(room.Find("ClothesWasher/Drum", Search::All).IsActive()) << "the drum spins out of sight";
  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    EXPECT_EQ(room.Count("Pyjamas"), 1) << visit;
    EXPECT_TRUE(room.IsIn("Pyjamas", "ClothesWasher/Drum")) << visit;
  }
  EXPECT_EQ(core::RescuedSoFar(), rescued);

  // The first tap starts the wash and the second, half a second later, must not stop it. With the
  // 3.2 seconds after that, the door is found open 3.7 seconds after the first tap.
  child.Tap("ClothesWasher/Machine");
  child.Wait(0.5F);
  child.Tap("ClothesWasher/Machine");
  EXPECT_TRUE(machine().IsWashing());
  child.Wait(3.2F);
  EXPECT_EQ(machine().currentState, 1) << "the door opens by itself";
  EXPECT_TRUE(room.Find("ClothesWasher/Drum").IsActive());
  child.Wait(0.6F);
  child.Drag("Pyjamas", {12, -6.5F});
  EXPECT_FALSE(room.IsIn("Pyjamas", "ClothesWasher"));
}

TEST_F(MonsterHouse, ARecordPlaysOnTheGramophoneOrItsStandAndKeepsPlayingAfterLeaving) {
  EXPECT_TRUE(room.IsIn("Record", "MusicCorner/Stand"));
  EXPECT_TRUE(NotesShow()) << "the record on the stand plays";
  // Taking the record off the stand has to stop the music first; otherwise the notes seen after
  // the next drag could still be those of the stand.
  child.Drag("Record", {24, -6.5F});
  EXPECT_FALSE(NotesShow());
  child.Drag("BlueRecord", "MusicCorner/Player");
  ASSERT_TRUE(room.IsIn("BlueRecord", "MusicCorner/Player"));
  EXPECT_TRUE(NotesShow());
  // Two pick-ups so far, Record and BlueRecord, make two sounds. The check has to stand before
  // GreenRecord is lifted.
  EXPECT_EQ(room.TimesHeard("disk"), 2) << "a record sounds as it is picked up";
  child.Drag("GreenRecord", "MusicCorner/Player");
  EXPECT_FALSE(room.IsIn("GreenRecord", "MusicCorner")) << "one record at a time";
  child.Drag("MonsterTowel", "MusicCorner/Stand");
  EXPECT_FALSE(room.IsIn("MonsterTowel", "MusicCorner")) << "only records";

  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    EXPECT_EQ(room.Count("BlueRecord"), 1) << visit;
    EXPECT_TRUE(room.IsIn("BlueRecord", "MusicCorner/Player")) << visit;
    EXPECT_TRUE(NotesShow()) << visit;
  }
}

TEST_F(MonsterHouse, FoodColoursThePotTheMixerAndTheChameleon) {
  // The colour is read before the apple is fed to the chameleon, since it is gone afterwards.
  const Color red = room.Get<core::IObject>("Apple").As<library::IOEatableItem>()->eatableColor;
  child.Drag("Apple", "Chameleon");
  child.Wait(1);
  EXPECT_TRUE(IsGone("Apple")) << "eaten";
  const Color body = room.Get<SpriteRenderer>("Chameleon/Body").color;
  EXPECT_NEAR(body.r, red.r, 0.1F);
  EXPECT_NEAR(body.g, red.g, 0.1F);

  child.Drag("Banana", "Mixer");
  child.Wait(1);
  EXPECT_TRUE(IsGone("Banana"));
  child.Drag("MonsterTowel", "Mixer");
  EXPECT_EQ(room.Count("MonsterTowel"), 1) << "it takes only food";

  // The soup is compared with its own earlier colour, so the test asks for a change and not for a
  // particular mixture.
  const Color soup = room.Get<SpriteRenderer>("MonsterPot/Soup").color;
  child.Drag("Grapes", "MonsterPot");
  child.Wait(1.2F);
  EXPECT_NE(room.Get<SpriteRenderer>("MonsterPot/Soup").color, soup);
}

TEST_F(MonsterHouse, TheRadioTunesThroughItsStationsAndThenGoesOff) {
  auto& radio = room.Get<islands::IORadio_ZerurirIdadi>("MonsterRadio");
  const std::string off = "Radio";
  EXPECT_EQ(radio.currentState, 0);
  std::vector<std::string> looks;
  for (int tap = 0; tap < 3; ++tap) {
    // The look is noted before the tap, so the three entries belong to the first three states. The
    // third tap then turns the radio off, and a fourth leads round to state 0 again.
    looks.push_back(room.Get<SpriteRenderer>("MonsterRadio").sprite.Name());
    child.Tap("MonsterRadio");
  }
  EXPECT_EQ(looks, (std::vector<std::string>{"RadioPop", "RadioJazz", "RadioSpooky"}));
  EXPECT_TRUE(radio.IsOff());
  EXPECT_FALSE(room.Find("MonsterRadio/Notes", Search::All).IsActive());
  EXPECT_EQ(room.Get<SpriteRenderer>("MonsterRadio").sprite.Name(), off);
  child.Tap("MonsterRadio");
  EXPECT_EQ(radio.currentState, 0);
}

TEST_F(MonsterHouse, TheKeyHeldOverTheGiftBoxOpensItAndAnInstrumentStaysOnItsStand) {
  auto& box = room.Get<islands::IOGiftBox>("GiftBox");
  ASSERT_FALSE(box.IsOpen());
  // Picking up, carrying and letting go are separate steps here, because the box has to open while
  // the key is still held. The key is then let go at another spot, so the opening cannot come from
  // dropping it on the box.
  child.PickUp("MonsterKey");
  child.CarryTo("GiftBox");
  child.Wait(0.5F);
  EXPECT_TRUE(box.IsOpen()) << "the key opens it as it comes over it";
  child.CarryTo(Vec2(8, -6.8F));
  child.LetGo();
  EXPECT_TRUE(box.IsOpen());
  child.Wait(0.5F);
  EXPECT_TRUE(room.Find("GiftBox/Open").IsActive());

  child.Drag("Guitar", "GiftBox/Stand");
  ASSERT_TRUE(room.IsIn("Guitar", "GiftBox/Stand"));
  child.Drag("Teddy", "GiftBox/Stand");
  EXPECT_FALSE(room.IsIn("Teddy", "GiftBox")) << "only instruments";
  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    EXPECT_EQ(room.Count("Guitar"), 1) << visit;
    EXPECT_TRUE(room.IsIn("Guitar", "GiftBox/Stand")) << visit;
  }
}

struct MonsterYard : WithGuests {
  MonsterYard() : WithGuests("MonsterHouse_Yard") {}
};

TEST_F(MonsterYard, TheBackDoorOfTheHouseLeadsHereAndBackIn) {
  game.Open("MonsterHouse_Inside");
  child.Wait(3);
  EXPECT_TRUE(LeadsThereAndBack("YardDoor", "MonsterHouse_Yard", "BackIn"));
}

TEST_F(MonsterYard, ABallBouncesOnTheTrampolineWithASoundAtEveryLanding) {
  // The one who jumps here is Mia, an invited guest.
  Invite("Mia", 9.4F, "KidsTab");
  const Rect mat = room.Get<core::IEntity>("MonsterTrampoline/Mat").Bounds();
  child.Drag("Mia", mat.Center());
  ASSERT_EQ(room.Get<islands::IETrampoline>("MonsterTrampoline/Mat").Jumpers().size(), 1U);
  // Landings are counted from here on, so earlier sounds do not help. Three in 6.2 seconds means
  // one about every two seconds on average.
  const int heard = room.TimesHeard("boing");
  child.Wait(6.2F);
  EXPECT_GE(room.TimesHeard("boing") - heard, 3) << "each landing sounds, not only the first";
  child.Drag("Mia", {12, -6.8F});
  EXPECT_TRUE(room.Get<islands::IETrampoline>("MonsterTrampoline/Mat").Jumpers().empty());
}

TEST_F(MonsterYard, TheSlideCarriesAThingDownAndLetsItGoClearOfIt) {
  auto& slide = room.Get<islands::IESlide>("Slide/Chute");
  Invite("Mia", 15, "KidsTab");
  const Rect chute = room.Get<core::IEntity>("Slide/Chute").Bounds();
  child.Drag("Mia", chute.Center());
  child.Wait(2);
  EXPECT_FALSE(slide.IsSliding());
  // At the foot Mia must be free of the slide. If it took her again there, she would go round and
  // round and never be let go.
  EXPECT_NE(room.HolderOf("Mia"), "Slide") << "let go at the foot, not taken again";
  EXPECT_NEAR(room.Position("Mia").x, room.Position("Slide/Foot").x, 0.3F);
}

TEST_F(MonsterYard, WhatIsHungOrLaidOutIsThereOnceAfterLeavingAndRelaunching) {
  const int rescued = core::RescuedSoFar();
  EXPECT_TRUE(room.Get<islands::IOTowel>("MonsterTowel").IsOpen()) << "a towel hangs open";
  // The two towels part ways here: MonsterTowel is laid on the ground and afterwards just counted,
  // while PinkTowel stays on the line and must still hang there open after both trips.
  child.Drag("MonsterTowel", {30, -7});
  EXPECT_FALSE(room.Get<islands::IOTowel>("MonsterTowel").IsOpen()) << "and is folded elsewhere";
  child.Drag("Teddy", "TowelLine/Rod");
  EXPECT_NE(room.HolderOf("Teddy"), "TowelLine") << "only towels hang there";
  child.Drag("Cheese", room.Position("PicnicMat/Cloth") + Vec2(0, 0.9F));
  ASSERT_EQ(room.HolderOf("Cheese"), "PicnicMat");
  child.Drag("Teddy", "BoatSeat/Seat");
  EXPECT_NE(room.HolderOf("Teddy"), "BoatSeat") << "the boat seats people only";
  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    EXPECT_EQ(room.Count("Cheese"), 1) << visit;
    EXPECT_EQ(room.HolderOf("Cheese"), "PicnicMat") << visit;
    EXPECT_EQ(room.HolderOf("PinkTowel"), "TowelLine") << visit;
    EXPECT_TRUE(room.Get<islands::IOTowel>("PinkTowel").IsOpen()) << visit;
    EXPECT_EQ(room.Count("MonsterTowel"), 1) << visit;
  }
  EXPECT_EQ(core::RescuedSoFar(), rescued);
}

TEST_F(MonsterYard, TheTreeShakesAndGrowsBackTheFruitThatIsPicked) {
  auto& branch = room.Get<core::IEntity>("ShakyTree/Branch");
  ASSERT_EQ(branch.HeldObjects().size(), 1U);
  // The fruit is kept in a reference of its own before the drag, because the branch's list is
  // empty once it has been picked.
  const Ref<core::IObject> fruit = branch.HeldObjects().front();
  child.Drag(*fruit, {21, -7});
  EXPECT_TRUE(branch.HeldObjects().empty());
  child.Wait(4.5F);
  EXPECT_EQ(branch.HeldObjects().size(), 1U) << "a new one has grown";
  // A fruit that has grown back is kept like the first one. The branch must not grow another
  // beside it as the room opens, so the count stays at one.
  child.LeaveAndReturn();
  EXPECT_EQ(room.Get<core::IEntity>("ShakyTree/Branch").HeldObjects().size(), 1U) << "one on the branch, not two";

  auto& tree = room.Get<islands::IOTreeTap>("ShakyTree/Crown");
  child.Tap("ShakyTree/Crown");
  EXPECT_EQ(tree.currentState, 1);
  // The collider is switched off for the length of the shake, so the crown has to switch it on
  // again when it returns to state 0, or the tree could be tapped just once.
  EXPECT_FALSE(tree.TouchCollider().IsEnabled()) << "no tap while it shakes";
  child.Wait(1.5F);
  EXPECT_EQ(tree.currentState, 0);
  EXPECT_TRUE(tree.TouchCollider().IsEnabled());

  child.Drag("Kite", "MonsterBin");
  child.Wait(2);
  EXPECT_GE(room.TimesHeard("trash"), 1) << "swallowed with a bang";
  EXPECT_NE(room.HolderOf("Kite"), "MonsterBin") << "thrown away, not kept in its mouth";
}

// What is eaten comes back to its place as the room is left, and the place of a pear that came back in Mia's hand is
// there. A hand takes nothing then: she comes back as she was left, with empty hands, and the pear lies in the room.
TEST_F(MonsterYard, AnEatenFruitComesBackAsTheRoomIsLeftIntoNoHand) {
  Invite("Mia", 15, "KidsTab");
  // Both helpers find Mia anew at each call, as she is asked for again after the room has been
  // left.
  const auto mia = [&] { return &room.Get<characters::CharacterBehaviour>("Mia"); };
  const auto held = [&] {
    int count = 0;
    for (const Ref<characters::CharacterHand>& hand : mia()->Hands()) count += hand->HeldOrHidden() ? 1 : 0;
    return count;
  };
  // There are two pears of this name. The loose one hangs directly under the room's hub node, and
  // this picks it out from the one on the branch.
  for (const Ref<Node>& pear : room.FindAll("Pear")) {
    if (pear->Parent() == &room.Hub().GetNode())
      child.Drag(*pear->Get<core::IObject>(), *mia()->GetNode().FindDeep("RightHand"));
  }
  child.Wait(1);
  ASSERT_EQ(held(), 1);
  // This trip is needed with the pear still in her hand: it is what makes the hand the place the
  // pear came back to. Without it the later return would lead to its old spot and the case would
  // not arise.
  child.LeaveAndReturn();
  ASSERT_EQ(held(), 1);
  child.Drag("Mia/RightHand/Pear", *mia()->GetNode().FindDeep("Mouth"));
  child.Wait(2);
  ASSERT_EQ(held(), 0) << "eaten";

  child.LeaveAndReturn();
  EXPECT_EQ(held(), 0) << "the pear is in her hand again";
  child.Wait(5);
  EXPECT_EQ(room.Count("Pear"), 2) << "this one and the one on the branch";
}

}  // namespace
}  // namespace lumo
