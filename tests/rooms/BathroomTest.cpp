// The bathroom: a shower for one at a time with a tap of its own, a steaming bath, a toilet that flushes, and soaps
// that foam together.

#include "core/entities/IObject.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/care_home/apartment/BathroomDevices.h"
#include "objects/library/doors/IOAnimatedDoor.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

// Where nothing stands that would take whoever is put down.
constexpr Vec2 kOpenFloor{29, -7};

// The helpers keep nothing between calls: they look their object up again whenever they are asked,
// so a test can use the same one before and after a return or a relaunch.
struct Bathroom : WithGuests {
  Bathroom() : WithGuests("Apartment_Bathroom") {}

  // The lookup asks for Search::All because the spray is switched off between showers; the tests
  // do the same wherever a thing may be inactive.
  bool Spraying() { return room.Find("Spray", Search::All).IsActive(); }
  /// What a finger touching the middle of the object would reach first.
  std::string FrontAt(std::string_view name) {
    const Ref<core::IObject> front = room.FrontAt(room.Get<core::IObject>(name).Bounds().Center());
    // With nothing under the point the name is empty, which matches none of the names the tests
    // compare it with.
    return front ? front->Name() : "";
  }

  // Only ever compared with an earlier reading: the shower test cares whether the door has swung
  // since, not which number stands for open.
  int DoorState() { return room.Get<library::IOAnimatedDoor>("Shower/Door").currentState; }
};

TEST_F(Bathroom, TheShowerTakesOneAtATimeAndRunsUntilASecondAfterTheyStepOut) {
  Invite("Maya", 29);
  Invite("Mia", 33, "KidsTab");
  const int door = DoorState();
  child.Drag("Maya", "Tray");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Maya", "Tray"));
  EXPECT_TRUE(Spraying());
  EXPECT_TRUE(room.Find("ShowerSteam").IsActive());
  EXPECT_TRUE(Service<Audio>().IsPlaying("shower"));
  EXPECT_NE(DoorState(), door) << "whoever steps in swings the door";

  child.Drag("Mia", "Tray");
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Mia", "Tray")) << "one at a time";
  EXPECT_NE(DoorState(), door) << "the door moves only for whoever the shower takes";

  // Out, and somebody else straight in: the water does not stop in between.
  child.PickUp("Mia", 1);
  // Mia waits over the tray on finger 1 while the default finger lifts Maya out. The tray is then
  // empty for about 0.3 seconds, less than the second for which the water runs on.
  child.CarryTo("Tray", 1);
  child.PickUp("Maya");
  child.Wait(0.3F);
  EXPECT_TRUE(Spraying()) << "it thins out first";
  child.LetGo(1);
  child.CarryTo(kOpenFloor);
  child.LetGo();
  // Long enough for a stop set going by Maya's leaving to have come due. If Mia's entry did not
  // call it off, the spray would be gone by the check below.
  child.Wait(1.5F);
  ASSERT_TRUE(room.IsIn("Mia", "Tray"));
  EXPECT_FALSE(room.IsIn("Maya", "Tray"));
  EXPECT_TRUE(Spraying());
  // Back to the first reading, because Maya's entry and Mia's entry each swung the door once. A
  // further swing when Maya left, or at Mia's refused drop, would upset this.
  EXPECT_EQ(DoorState(), door);

  child.Drag("Mia", kOpenFloor);
  child.Wait(1.5F);
  EXPECT_FALSE(Spraying());
  EXPECT_FALSE(room.Find("ShowerSteam", Search::All).IsActive());
  EXPECT_FALSE(Service<Audio>().IsPlaying("shower"));
}

TEST_F(Bathroom, WhoeverIsLeftInTheShowerOrTheBathIsThereOnceWhenTheChildComesBack) {
  Invite("Maya", 29);
  Invite("Mia", 33, "KidsTab");
  child.Drag("Maya", "Tray");
  child.Drag("Mia", "Tub");
  child.Wait(1.5F);
  ASSERT_TRUE(room.IsIn("Maya", "Tray"));
  ASSERT_TRUE(room.IsIn("Mia", "Tub"));
  const Vec2 maya = room.Position("Maya");
  const Vec2 mia = room.Position("Mia");
  // The relaunch starts from what the first return left, so a guest lost or doubled by either
  // shows in the counts. Only number and place are compared here; the drags after the loop show
  // that tray and tub still take their guests.
  for (int visit = 1; visit <= 2; ++visit) {
    if (visit == 1) child.LeaveAndReturn();
    if (visit == 2) child.Relaunch();
    EXPECT_EQ(room.Count("Maya"), 1) << visit;
    EXPECT_EQ(room.Count("Mia"), 1) << visit;
    EXPECT_THAT(room.Position("Maya"), IsNear(maya)) << visit;
    EXPECT_THAT(room.Position("Mia"), IsNear(mia)) << visit;
  }
  // The shower and the bath take them in again, one each.
  child.Drag("Maya", "Tray");
  child.Drag("Mia", "Tub");
  child.Wait(1.5F);
  EXPECT_TRUE(room.IsIn("Maya", "Tray"));
  EXPECT_TRUE(room.IsIn("Mia", "Tub"));
  EXPECT_TRUE(Spraying());
  EXPECT_TRUE(room.Find("TubSteam").IsActive());
}

TEST_F(Bathroom, TheBathIsForOneAndStopsSteamingWhenTheyGetOut) {
  Invite("Maya", 29);
  Invite("Mia", 33, "KidsTab");
  EXPECT_FALSE(room.Find("TubSteam", Search::All).IsActive());
  child.Drag("Maya", "Tub");
  child.Wait(1.5F);
  ASSERT_TRUE(room.IsIn("Maya", "Tub"));
  EXPECT_TRUE(room.Find("TubSteam").IsActive());
  const float depth = room.Find("Maya").LocalPosition().z;
  // The bath may set its guest anywhere from -0.1 - 0.01 = -0.11 to -0.1 + 0.1 = 0 in local depth.
  // The extra 0.0001 at both ends allows for float rounding.
  EXPECT_GE(depth, -0.1F - 0.01F - 1e-4F);
  EXPECT_LE(depth, -0.1F + 0.1F + 1e-4F);

  // Maya is still in the tub, so this drop has to be refused.
  child.Drag("Mia", "Tub");
  child.Wait(1.5F);
  EXPECT_FALSE(room.IsIn("Mia", "Tub")) << "the bath is for one person";

  child.Drag("Maya", kOpenFloor);
  child.Wait(1);
  EXPECT_FALSE(room.Find("TubSteam", Search::All).IsActive());
}

TEST_F(Bathroom, ASitterOnTheToiletComesBackSeatedAndItFlushesWhenTheyGetUp) {
  Invite("Maya", 29);
  child.Drag("Maya", "Toilet");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Maya", "Toilet"));

  // Something let go over the occupied toilet is stood in front of it.
  child.Drag("BathDuck", "Toilet");
  child.Wait(1.5F);
  EXPECT_FALSE(room.IsIn("BathDuck", "Toilet"));
  // A smaller z is nearer the viewer, so being in front means having the lower value.
  EXPECT_LT(room.Find("BathDuck").Position().z, room.Find("Toilet").Position().z);

  child.LeaveAndReturn();
  EXPECT_TRUE(room.IsIn("Maya", "Toilet"));
  child.Relaunch();
  EXPECT_TRUE(room.IsIn("Maya", "Toilet"));

  // Counted after both visits, so that nothing heard while the room was restored is mistaken for
  // the flush of getting up.
  const int flushes = room.TimesHeard("toilet flush");
  child.Drag("Maya", kOpenFloor);
  child.Wait(0.3F);
  EXPECT_EQ(room.TimesHeard("toilet flush"), flushes + 1);
  EXPECT_EQ(Playing("Flush"), "PlayFlush");
}

TEST_F(Bathroom, PaperFromTheRollIsFlushedAwayEvenWhenTheToiletTakesOnlyPeople) {
  // The flag is switched on by hand to get the stricter toilet; the paper has to go down in spite
  // of it.
  room.Get<apartment::IOToilet>("Toilet").characterOnly = true;
  child.Drag("PaperRoll", {20, -6});
  child.Wait(1);
  ASSERT_EQ(room.Count("TissueSheet"), 1);
  child.LeaveAndReturn();
  ASSERT_EQ(room.Count("TissueSheet"), 1) << "a sheet torn off is the child's";
  // The first setting was made on the toilet as it was before the visit, so it is made again on
  // the one found after the return.
  room.Get<apartment::IOToilet>("Toilet").characterOnly = true;

  child.Drag("TissueSheet", "Toilet");
  child.Wait(1);
  EXPECT_EQ(room.Count("TissueSheet"), 0);
  EXPECT_EQ(Playing("Flush"), "PlayFlush");

  // The duck is the counterpart to the paper: it shows that the toilet does turn things away while
  // the flag is on.
  child.Drag("BathDuck", "Toilet");
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("BathDuck", "Toilet")) << "a toy is no person";
}

TEST_F(Bathroom, TheShowerTapKeepsItsRainRunningAcrossVisits) {
  // Both lambdas look their component up at each call, since they are asked again after the room
  // has been left and after a relaunch.
  const auto raining = [&] { return room.Get<ParticleSystem>("Rain").IsEmitting(); };
  const auto sounding = [&] { return room.Get<AudioSource>("Tap").IsPlaying(); };
  EXPECT_FALSE(raining());
  child.Tap("Tap");
  child.Wait(0.5F);
  EXPECT_TRUE(raining());
  EXPECT_TRUE(sounding());
  child.LeaveAndReturn();
  EXPECT_TRUE(raining());
  EXPECT_TRUE(sounding());
  child.Relaunch();
  EXPECT_TRUE(raining());
  child.Tap("Tap");
  child.Wait(0.5F);
  EXPECT_FALSE(raining());
  EXPECT_FALSE(sounding());

  // A number out of the two is brought round into them; one that is no number is skipped.
  const struct {
    // The expected values follow the remainder by two, brought up to zero or above: -1 gives 1, -2
    // gives 0 and 7 gives 1. The order of the rows matters, because "wet" changes nothing and so
    // must find the 1 that the 7 left.
    const char* state;
    bool on;
  } damaged[] = {{"-1", true}, {"-2", false}, {"7", true}, {"wet", true}};
  for (const auto& [state, on] : damaged) {
    // Restore is called on the tap while the room is running, so the rain has to follow the
    // restored state without a touch.
    room.Get<core::IObject>("Tap").Restore(Json::Object({{"state", state}}));
    EXPECT_EQ(room.Get<apartment::IOShowerTap>("Tap").currentState, on ? 1 : 0) << state;
    EXPECT_EQ(raining(), on) << state;
  }
}

TEST_F(Bathroom, TwoSoapsFoamTogether) {
  child.Tap("SoapBottle");
  child.Wait(0.5F);
  EXPECT_EQ(Playing("SoapBottle"), "anim1");
  child.Drag("SoapBar", "SoapBottle");
  child.Wait(1);
  // Two soaps make one foam between them, not one each.
  EXPECT_EQ(room.Count("SoapFoam"), 1);
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("SoapFoam"), 1) << "the foam is the child's";
}

TEST_F(Bathroom, TheWasherWashesWhatIsShutInItUntilItIsOpened) {
  // Drum and foam are watched apart because they stop at different times: 0.3 seconds after the
  // door is opened the drum is still but the foam is there, and after 1.3 seconds both have
  // stopped.
  const auto washing = [&] { return Playing("Spin") == "anim1"; };
  const auto foaming = [&] { return room.Find("Foam", Search::All).IsActive(); };
  // Shut empty, it does nothing.
  child.Tap("Washer/Door");
  child.Wait(0.5F);
  child.Tap("Washer/Door");
  // Longer than the second a loaded machine takes to start, so an empty one that was merely late
  // would be caught.
  child.Wait(1.5F);
  EXPECT_FALSE(washing());
  EXPECT_FALSE(foaming());

  child.Tap("Washer/Door");
  child.Wait(0.5F);
  child.Drag("TShirt", "Drum");
  child.Wait(0.5F);
  ASSERT_TRUE(room.IsIn("TShirt", "Drum"));
  child.Tap("Washer/Door");
  child.Wait(0.5F);
  EXPECT_FALSE(washing()) << "a second after the door shuts";
  child.Wait(1);
  EXPECT_TRUE(washing());
  EXPECT_TRUE(foaming());
  EXPECT_TRUE(Service<Audio>().IsPlaying("washing machine"));

  child.Tap("Washer/Door");
  child.Wait(0.3F);
  EXPECT_FALSE(washing()) << "the drum stops at once";
  EXPECT_TRUE(foaming()) << "the foam a second later";
  child.Wait(1);
  EXPECT_FALSE(foaming());
  EXPECT_FALSE(Service<Audio>().IsPlaying("washing machine"));

  child.LeaveAndReturn();
  EXPECT_TRUE(room.IsIn("TShirt", "Drum"));
  EXPECT_EQ(room.Count("TShirt"), 1);
  EXPECT_FALSE(washing()) << "a machine comes back idle";
}

TEST_F(Bathroom, TheDetergentPoursOnlyOverTheWasher) {
  child.PickUp("Detergent");
  child.CarryTo("Washer/Door");
  // Both changes are checked with the finger still down, so it is the place the bottle is held
  // over that starts and stops the pouring, not letting go.
  child.Wait(0.5F);
  EXPECT_EQ(Playing("Detergent"), "anim1");
  child.CarryTo(kOpenFloor);
  child.Wait(0.3F);
  EXPECT_EQ(Playing("Detergent"), "anim0");
  child.LetGo();
}

TEST_F(Bathroom, TheMirrorHidesOneThingThatStaysHiddenAcrossVisits) {
  ASSERT_TRUE(room.IsIn("Cupcake", "Hideout"));
  EXPECT_EQ(FrontAt("Cupcake"), "MirrorDoor") << "behind the shut mirror";
  child.Drag("Toothbrush", "Hideout");
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Toothbrush", "Hideout"));

  child.Tap("MirrorDoor");
  child.Wait(1);
  ASSERT_EQ(FrontAt("Cupcake"), "Cupcake");
  // The mirror is open now, so only the cupcake already inside can be the reason for the refusal.
  child.Drag("Toothbrush", "Hideout");
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Toothbrush", "Hideout")) << "it holds one thing";
  child.Drag("Cupcake", kOpenFloor);
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Cupcake", "Hideout"));
  child.Drag("Toothbrush", "Hideout");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Toothbrush", "Hideout"));
  EXPECT_EQ(FrontAt("Toothbrush"), "Toothbrush") << "its own touch area steps aside";

  // Shut in, it is there once after the visit, though the door that now lets nothing in is shut.
  child.Tap("MirrorDoor");
  child.Wait(1);
  for (int visit = 1; visit <= 2; ++visit) {
    if (visit == 1) child.LeaveAndReturn();
    if (visit == 2) child.Relaunch();
    EXPECT_TRUE(room.IsIn("Toothbrush", "Hideout")) << visit;
    // Two is the right number: another object in the room shares the name, and the hidden one must
    // be neither lost nor doubled.
    EXPECT_EQ(room.Count("Toothbrush"), 2) << visit;
    // Asked at the hideout's own position, which does not depend on which of the two Toothbrush
    // objects a lookup by name returns.
    const Ref<core::IObject> front = room.FrontAt(room.Find("Hideout").Position());
    EXPECT_EQ(front ? front->Name() : "", "MirrorDoor") << visit;
  }
}

}  // namespace
}  // namespace lumo
