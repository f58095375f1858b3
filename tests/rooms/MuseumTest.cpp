/*
 * Plays the Museum_Gallery room as a child would and checks what the room holds afterwards. The
 * tests act through `child`, let time pass so that animations, falls and doors can finish, and
 * then read the result through `room`. Several of them leave and return or relaunch in the middle,
 * so that what they compare has been through a save and a restore. References into the room are
 * fetched again after such a step, while names, clips and heights are kept as copies.
 */
#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/library/secrets/SecretDoor.h"
#include "objects/library/stages/PlayAnim.h"
#include "play/Watchman.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using testing::AnyOf;

struct Museum : WithGuests {
  Museum() : WithGuests("Museum_Gallery") {}

  // Adds up the three kinds of toy the egg may give, so that a test can count hatchings without
  // knowing which kind came out.
  int Hatchlings() { return room.Count("BabyRex") + room.Count("BabyLongneck") + room.Count("BabyDragon"); }
  std::string ClipOf(std::string_view statue) { return room.Get<library::PlayAnim>(statue).animClip; }

  // Needs the child in the gallery with empty hands. WayIn is there to be tapped only once the
  // mallet has been held at the wall, hence the three seconds. The mallet is then carried aside
  // and let go before the tap, and the last half second lets the view move over to the tomb.
  void EnterTheTomb() {
    child.PickUp("Mallet");
    child.CarryTo("CrumblingWall");
    child.Wait(3);
    child.CarryTo({68, -5});
    child.LetGo();
    child.Tap("WayIn");
    child.Wait(0.5F);
  }
};

TEST_F(Museum, AToyLeftInTheEggIsThereOnTheNextVisitAndAfterARelaunch) {
  // The watchman reports by throwing out of the child's own actions, which is why the leaving and
  // relaunching below are wrapped in EXPECT_NO_THROW. It has to live as long as they run.
  play::Watchman watchman{game};
  child.Tap("Egg");
  child.Wait(2);
  ASSERT_EQ(Hatchlings(), 1);
  const std::string toy = room.Get<core::IEntity>("Egg").HeldObjects().at(0)->Name();
  // The relaunch comes second, so it starts from a room that has already been restored once.
  for (const bool relaunch : {false, true}) {
    EXPECT_NO_THROW(relaunch ? child.Relaunch() : child.LeaveAndReturn());
    EXPECT_EQ(Hatchlings(), 1);
    EXPECT_TRUE(room.IsIn(toy, "Egg"));
  }
}

TEST_F(Museum, TheEggHatchesOnceAVisitHoweverFastItIsTapped) {
  for (int visit = 1; visit <= 2; ++visit) {
    // Four taps with no wait between them must give one toy. That toy is then taken out and the
    // egg tapped again, which must give nothing more until the next visit. The toy from visit 1
    // still lies in the room on visit 2, so the count equals the visit number: 1, then 2.
    for (int tap = 0; tap < 4; ++tap) child.Tap("Egg");
    child.Wait(1);
    ASSERT_EQ(Hatchlings(), visit);
    child.Drag(*room.Get<core::IEntity>("Egg").HeldObjects().at(0), {10, -6});
    child.Tap(room.Position("Egg"));
    child.Wait(1);
    child.LeaveAndReturn();
    EXPECT_EQ(Hatchlings(), visit);
  }
}

TEST_F(Museum, AToyLeftInTheEggIsStillInItOnceAfterLeavingAndRelaunching) {
  child.Tap("Egg");
  child.Wait(1);
  ASSERT_EQ(Hatchlings(), 1);
  for (int visit = 0; visit < 2; ++visit) {
    // The first pass leaves and returns, the second relaunches. The toy is never taken out in
    // between, so a copy made by either way of restoring would show as a count of 2.
    visit == 0 ? child.LeaveAndReturn() : child.Relaunch();
    child.Wait(1);
    ASSERT_EQ(Hatchlings(), 1) << visit;
    EXPECT_EQ(room.Get<core::IEntity>("Egg").HeldObjects().size(), 1U) << visit;
    // The egg is still broken open, so it hatches no other while the toy is in it.
    child.Tap("Egg");
    child.Wait(1);
    EXPECT_EQ(Hatchlings(), 1) << visit;
  }
  // Taken out, it stays where it is let go.
  child.Drag(*room.Get<core::IEntity>("Egg").HeldObjects().at(0), {10, -6});
  child.Wait(1);
  child.LeaveAndReturn();
  EXPECT_EQ(Hatchlings(), 1);
  EXPECT_THAT(room.Get<core::IEntity>("Egg").HeldObjects(), testing::IsEmpty());
}

TEST_F(Museum, StatuesShareNoMoveAndLearnANewOneAtEachVisit) {
  for (int visit = 1; visit <= 12; ++visit) {
    // Copied before the tap: it must be the clip that plays now, and it must differ from the one
    // the statue has after the return.
    const std::string left = ClipOf("Statue#1");
    EXPECT_NE(left, ClipOf("Statue#2"));
    child.Tap("Statue#1");
    EXPECT_EQ(Playing("Statue#1"), left);
    EXPECT_NE(left, "Idle");
    child.LeaveAndReturn();
    game.Step(2);
    EXPECT_NE(ClipOf("Statue#1"), left);
  }
}

TEST_F(Museum, MoreStatuesThanMovesStillAllGetOne) {
  for (int i = 0; i < 15; ++i) {
    // Asks just for some clip, not for a different one: with more statues than moves, some have to
    // share.
    EXPECT_NE(room.Spawn("museum/Statue", {20, -6}).Get<library::PlayAnim>()->animClip, "");
  }
}

TEST_F(Museum, JewelsAreInReachOnlyWhileRaised) {
  // Looks for the diamond's own address among the touchable objects, and fetches both anew at each
  // call.
  const auto isInReach = [&] { return std::ranges::count(room.Touchables(), &room.Get<core::IObject>("Diamond")) > 0; };
  for (int round = 1; round <= 2; ++round) {
    EXPECT_FALSE(isInReach());
    // Lowered, the top is under -1.1; raised, the bottom is over -0.1. The stand must therefore
    // lift the diamond by more than its own height plus one unit.
    EXPECT_LT(room.Get<core::IObject>("Diamond").Top(), -1.1F);
    child.Tap("JewelButton");
    child.Wait(2);
    EXPECT_TRUE(isInReach());
    EXPECT_GT(room.Get<core::IObject>("Diamond").Bottom(), -0.1F);
    child.Tap("JewelButton");
    // Sinking gets longer than rising, because the second round begins by checking that the
    // diamond is fully down.
    child.Wait(3.5F);
  }
}

TEST_F(Museum, AJewelSnatchedFromTheSinkingStandCanStillBeSeen) {
  child.Tap("JewelButton");
  child.Wait(2);
  child.Tap("JewelButton");
  // There is no wait after the second tap, so the diamond is taken while the stand is on its way
  // down. It must lose its mask along with its holder, or it could stay hidden out in the room.
  child.Drag("Diamond", {40, -6.5F});
  EXPECT_EQ(room.HolderOf("Diamond"), "");
  EXPECT_EQ(room.Get<SpriteRenderer>("Diamond").maskInteraction, MaskInteraction::None);
}

TEST_F(Museum, APhotoLeftOnTheLoweredStandStaysThereVisitAfterVisit) {
  child.Tap("JewelButton");
  child.Wait(2);
  child.Drag("RocketPhoto", room.Position("Showcase/Left") + Vec2(0, 0.3F));
  child.Wait(1);
  ASSERT_EQ(room.HolderOf("RocketPhoto"), "Left");
  child.Tap("JewelButton");
  child.Wait(3.5F);
  // Measured once, before the first leaving. Both visits are compared with this same height, so a
  // small shift at each return would add up and show.
  const float lowered = room.Position("RocketPhoto").y;
  for (int visit = 1; visit <= 2; ++visit) {
    child.LeaveAndReturn();
    child.Wait(3);
    EXPECT_EQ(room.HolderOf("RocketPhoto"), "Left") << "visit " << visit;
    EXPECT_NEAR(room.Position("RocketPhoto").y, lowered, 0.05F) << "visit " << visit;
  }
  child.Tap("JewelButton");
  child.Wait(2);
  EXPECT_GT(room.Get<core::IObject>("RocketPhoto").Bottom(), -0.5F) << "it comes up with the stand";
}

TEST_F(Museum, TheWallCrumblesOnlyUnderTheMallet) {
  const library::SecretDoor& wall = room.Get<library::SecretDoor>("CrumblingWall");
  child.PickUp("Mallet");
  child.CarryTo({70, -5});
  // As long as it takes to open the wall when the mallet is held on it, so the wall staying shut
  // here is due to the place and not to the time.
  child.Wait(3);
  EXPECT_FALSE(wall.isOpen);
  EXPECT_FALSE(room.Has("WayIn"));
  // The second hover finds the wall already open. It must leave the way in as it is and not sound
  // the secret again, which is why one "secret" is expected after two hovers.
  for (int hover = 1; hover <= 2; ++hover) {
    child.CarryTo("CrumblingWall");
    child.Wait(3);
    child.CarryTo({70, -5});
    EXPECT_TRUE(room.Has("WayIn"));
    EXPECT_FALSE(Service<Audio>().IsPlaying("hammer"));
  }
  EXPECT_EQ(room.TimesHeard("secret"), 1);
  child.LetGo();
}

TEST_F(Museum, TheTombIsAnAreaOfItsOwnWhoseCoffinNeedsBothTorches) {
  EnterTheTomb();
  EXPECT_TRUE(room.Hub().IsInsideCamera(room.Position("WayOut")));
  child.Tap("LeftTorch");
  child.Wait(0.2F);
  EXPECT_FALSE(room.Has("TombCat"));
  // The left torch stays lit throughout, so each tap on the right one alone switches the cat and
  // the lid: shown, hidden, shown.
  for (const bool revealed : {true, false, true}) {
    child.Tap("RightTorch");
    child.Wait(0.5F);
    EXPECT_EQ(room.Has("TombCat"), revealed);
    EXPECT_EQ(Playing("Coffin/Lid"), revealed ? "anim1" : "anim0");
  }
  child.Tap("WayOut");
  child.Wait(0.5F);
  EXPECT_TRUE(room.Hub().IsInsideCamera(room.Position("CrumblingWall")));

  child.Tap("WayIn");
  child.Wait(0.5F);
  child.LeaveAndReturn();
  EXPECT_LT(room.Hub().cameraPosition.x, 74) << "the next visit starts in the gallery";
}

TEST_F(Museum, FromTheTombTheWatchmanStillCountsTheGalleryAsInReach) {
  play::Watchman watchman{game};
  EnterTheTomb();
  // The same 35 seconds are waited twice. The second wait, with the dinosaur put far off at x 150,
  // shows that the watchman does look within that time, so the quiet first wait means something.
  EXPECT_NO_THROW(child.Wait(35));
  room.Get<core::IObject>("Dinosaur").SetPosition({150, -4.3F, 17});
  EXPECT_THAT([&] { child.Wait(35); },
              testing::ThrowsMessage<play::PlayError>(testing::HasSubstr("Dinosaur is out of reach")));
}

TEST_F(Museum, TheMummyDancesWithOneGuestAndStopsWhenSheLeaves) {
  EnterTheTomb();
  const characters::CharacterBehaviour& guest = Invite("Indira", 113);
  Invite("Nova", 101, "KidsTab");
  child.Drag("Indira", "DanceFloor");
  EXPECT_THAT(Playing("Mummy"), AnyOf("dance_1", "dance_2"));
  EXPECT_EQ(guest.animator->CurrentState(), Playing("Mummy"));

  child.Drag("Indira", {113, -3});
  EXPECT_EQ(Playing("Mummy"), "Idle");
  // Gives her a clip of her own. If the stage still drove her, it would have replaced the clip by
  // the end of the wait.
  guest.animator->Play("exercise_1");
  child.Wait(2.5F);
  EXPECT_EQ(guest.animator->CurrentState(), "exercise_1") << "the stage has let go of her";

  // Nova takes the floor first, so Indira is the one turned away. The button then has to move the
  // mummy and Nova to the same dance.
  child.Drag("Nova", "DanceFloor");
  child.Drag("Indira", "DanceFloor");
  EXPECT_FALSE(room.IsIn("Indira", "DanceFloor"));
  child.Wait(2);
  child.Tap("DanceButton");
  EXPECT_EQ(Playing("Mummy"), "dance_3");
  EXPECT_EQ(room.Get<characters::CharacterBehaviour>("Nova").animator->CurrentState(), "dance_3");
}

TEST_F(Museum, ThePlanetShrinksItsRiderOnlyForTheRide) {
  Invite("Indira", 40);
  // Fetches the rider at each call, since the second ride leaves the room halfway and a reference
  // from before would belong to the room that was left.
  const auto expectRiding = [&](bool riding) {
    child.Wait(0.5F);
    const auto& rider = room.Get<characters::CharacterBehaviour>("Indira");
    EXPECT_EQ(room.IsIn("Indira", "Planet"), riding);
    EXPECT_NEAR(rider.GetNode().Scale().y, riding ? 0.75F : 1, 0.01F);
    // A leg counts as hidden when it is switched off or when its width is scaled to nothing;
    // either will do for a rider.
    EXPECT_EQ(rider.leftLeg->IsActive() && rider.leftLeg->Scale().x > 0, !riding);
    EXPECT_EQ(rider.animator->CurrentState() == "happy_pose", riding);
  };
  for (int ride = 1; ride <= 2; ++ride) {
    child.Drag("Indira", "Planet");
    expectRiding(true);
    if (ride == 2) child.LeaveAndReturn();
    expectRiding(true);
    child.Drag("Indira", {40, -4});
    expectRiding(false);
  }
}

TEST_F(Museum, OnlyTheScarabOpensTheRobbersPassage) {
  child.Drag("Telescope", "Tablet");
  child.Wait(1.5F);
  EXPECT_TRUE(room.Has("Hole"));
  // The second trip shows that the scarab and the tablet work again after coming back up the
  // ladder.
  for (int trip = 1; trip <= 2; ++trip) {
    child.Drag("Scarab", "Tablet");
    child.Wait(1);
    game.WaitForScene();
    ASSERT_EQ(room.Name(), "Police_Hideout");
    child.GoThrough("Ladder");
    ASSERT_EQ(room.Name(), "Museum_Gallery");
  }
}

}  // namespace
}  // namespace lumo
