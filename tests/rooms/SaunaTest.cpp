// The sauna: a stove whose steam puffs up at what is thrown on it and dies down under the bucket or the curtain, a tub
// whose water takes the colour of the oils and keeps what floats in it, and bottles that pour while they are held.

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/care_home/babycare_spa_salon/SpaSteam.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using care_home::IESpaTub;
using care_home::IOCharcoalMachine;

// Comes to 8.4, in the units of the steam's rate.
constexpr float kPuff = 120 * 0.07F;  // what one puff adds, at sixty frames a second

// Adds up how far red, green and blue differ and leaves opacity out. (1, 0.5, 0) and (0.5, 0.5,
// 0.25) are 0.75 apart; 0 means the same colour.
float Apart(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

struct Sauna : WithGuests {
  Sauna() : WithGuests("Spa_Sauna") {}

  // The rate at which steam is given off, not the steam in view, so a change shows at once though
  // older puffs still hang in the air.
  float Steam() { return room.Get<ParticleSystem>("Steam").rate; }
  float Resting() { return room.Get<IOCharcoalMachine>("Stones").RestingRate(); }
  Color Water() { return room.Get<SpriteRenderer>("Surface").color; }
  // Looks at the left leg only and takes it for both.
  bool HasLegs(std::string_view name) { return room.Get<characters::CharacterBehaviour>(name).leftLeg->IsActive(); }
};

TEST_F(Sauna, WhatIsThrownOnTheStoveSizzlesAwayInAPuffThatFallsBack) {
  const float resting = Steam();
  // If the stove gave no steam at rest, falling back to rest could not be told from going out.
  ASSERT_GT(resting, 0);
  const Vec2 towelWasAt = room.Position("Towel");
  for (int round = 1; round <= 2; ++round) {
    const int sizzles = room.TimesHeard("sizzle");
    child.Drag("Towel", "Stones");
    child.Wait(0.1F);
    // The whole puff must be there a tenth of a second after the towel lands. The second round
    // expects the same sum, so nothing of the first puff may be left over.
    EXPECT_NEAR(Steam(), resting + kPuff, 0.2F);
    EXPECT_EQ(room.TimesHeard("sizzle"), sizzles + 1);
    child.Wait(8);
    EXPECT_NEAR(Steam(), resting, 0.1F) << "the puff falls back after five seconds";
    // Stricter than the line above on the lower side: the steam may still be a little over its
    // resting rate, but must not sink below it.
    EXPECT_GT(Steam(), resting - 0.01F);
    EXPECT_NEAR(glm::distance(room.Position("Towel"), towelWasAt), 0, 0.3F) << "it comes back to where it was";
  }
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Towel"), 1);
  EXPECT_NEAR(Steam(), resting, 0.01F);
}

TEST_F(Sauna, OilsAndBottlesLetGoOnTheStovePuffItButAreNeitherBurntNorLeftHanging) {
  for (const char* bottle : {"MintOil", "SpaBottle"}) {
    const int sizzles = room.TimesHeard("sizzle");
    // Measured anew for each bottle, because the puff is judged by what it adds.
    const float before = Steam();
    child.Drag(bottle, "Stones");
    child.Wait(0.1F);
    EXPECT_GT(Steam(), before + kPuff - 0.2F) << bottle;
    child.Wait(2);
    EXPECT_EQ(room.TimesHeard("sizzle"), sizzles) << bottle;
    EXPECT_EQ(room.Count(bottle), 1);
    EXPECT_TRUE(room.Get<core::IObject>(bottle).GetNode().IsActive());
    EXPECT_LT(room.Position(bottle).y, -4) << bottle << " falls to the floor";
    EXPECT_TRUE(IsInReach(bottle));
    // With the two seconds above, this gives the puff time to fall back before the next bottle is
    // measured.
    child.Wait(6);
  }
}

TEST_F(Sauna, TheBucketAndTheCurtainCalmTheSteam) {
  const float resting = Steam();
  child.Drag("Towel", "Stones");
  child.Wait(0.5F);
  child.PickUp("SpaBucket");
  child.CarryTo("Stones");
  child.Wait(0.1F);
  // Only 0.6 s or so after the towel, the puff would still be at full strength without the bucket.
  EXPECT_NEAR(Steam(), resting, 0.1F) << "the bucket brings it back to rest at once";
  child.LetGo();
  child.Wait(8);

  // Moved either way, the curtain stops the steam; after a puff it falls back to nothing while the curtain is open, and
  // to the resting steam once it is closed again.
  child.Drag("Soap", "Stones");
  child.Wait(0.5F);
  child.Tap("Curtain");
  child.Wait(0.5F);
  EXPECT_EQ(Playing("Curtain"), "anim1");
  EXPECT_LT(Steam(), 0.1F);
  child.Drag("Sponge", "Stones");
  child.Wait(0.5F);
  // With the curtain open there is no resting steam underneath, so the rate is about 8.4, the puff
  // alone.
  EXPECT_GT(Steam(), kPuff - 0.2F);
  child.Wait(6);
  EXPECT_LT(Steam(), 0.1F);
  child.Tap("Curtain");
  child.Wait(0.5F);
  EXPECT_EQ(Playing("Curtain"), "anim0");
  child.Drag("Soap", "Stones");
  child.Wait(6);
  // The last puff has to fall back to the resting rate and not to the 0 that held while the
  // curtain was open.
  EXPECT_NEAR(Steam(), resting, 0.1F);
}

TEST_F(Sauna, AnOilHeldOverTheTubTintsItsWaterAWhileLater) {
  const Color clear = Water();
  const Color lavender = room.Get<care_home::IOEssentialOil>("LavenderOil").waterColor;
  child.PickUp("LavenderOil");
  child.CarryTo("TubWater");
  EXPECT_EQ(Apart(Water(), clear), 0) << "the water waits two and a half seconds";
  EXPECT_EQ(Playing("LavenderOil"), "anim1");
  // Past the two and a half seconds of waiting, so the tint has begun but is not complete, which
  // the checks below rely on.
  child.Wait(3);
  EXPECT_GT(Apart(Water(), clear), 0);
  const int chimes = room.TimesHeard("chime");
  child.CarryTo({32, 6});
  child.Wait(0.2F);
  EXPECT_EQ(room.TimesHeard("chime"), chimes + 1);
  EXPECT_EQ(Playing("LavenderOil"), "anim0");
  // The oil is already away from the tub here. Getting nearer to lavender after this can only come
  // from what was poured before.
  const Color left = Water();
  child.Wait(3);
  EXPECT_LT(Apart(Water(), lavender), Apart(left, lavender))
      << "what was poured goes on tinting after the oil has gone";
  child.LetGo();

  // Another oil moves it towards its own colour.
  const Color rose = room.Get<care_home::IOEssentialOil>("RoseOil").waterColor;
  // The water is by now partly lavender, so the test asks only that it comes nearer to rose, not
  // that it gets there.
  const float fromRose = Apart(Water(), rose);
  child.PickUp("RoseOil");
  child.CarryTo("TubWater");
  child.Wait(5);
  child.LetGo();
  EXPECT_LT(Apart(Water(), rose), fromRose);
}

TEST_F(Sauna, WhatFloatsInTheTubIsThereOnceAfterLeavingAndRelaunching) {
  auto& tub = room.Get<IESpaTub>("TubWater");
  child.Drag("Sponge", "TubWater");
  child.Drag("Soap", "TubWater");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Sponge", "TubWater"));
  ASSERT_TRUE(tub.IsFloating(room.Get<core::IObject>("Soap")));
  // Taken one second after the drop, when the sponge is low in its bob. The check after it depends
  // on both waits, so changing either can turn it round.
  const float low = room.Position("Sponge").y;
  child.Wait(1.5F);
  EXPECT_GT(room.Position("Sponge").y, low) << "it bobs";

  for (int visit = 1; visit <= 2; ++visit) {
    if (visit == 1) child.LeaveAndReturn();
    // The first visit only leaves the room, the second starts the game again, so what floats must
    // also come back from what was stored.
    if (visit == 2) child.Relaunch();
    child.Wait(1);
    // Looked up again on each visit, since the tub found before leaving belongs to the room as it
    // was then.
    auto& again = room.Get<IESpaTub>("TubWater");
    EXPECT_EQ(room.Count("Sponge"), 1);
    EXPECT_EQ(room.Count("Soap"), 1);
    EXPECT_TRUE(room.IsIn("Sponge", "TubWater"));
    EXPECT_TRUE(again.IsFloating(room.Get<core::IObject>("Soap")));
  }

  // Taken out, it floats no more.
  child.Drag("Sponge", {37, -6});
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Sponge", "TubWater"));
  EXPECT_FALSE(room.Get<IESpaTub>("TubWater").IsFloating(room.Get<core::IObject>("Sponge")));
}

TEST_F(Sauna, ABatherInTheTubHasNoLegsUntilLiftedOut) {
  Invite("Lena", 31);
  child.Drag("Lena", "TubWater");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Lena", "TubWater"));
  EXPECT_FALSE(HasLegs("Lena"));
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Lena"), 1);
  EXPECT_TRUE(room.IsIn("Lena", "TubWater"));
  // The legs must be hidden again for a bather who is put back into the tub by the return and not
  // by a drag.
  EXPECT_FALSE(HasLegs("Lena"));
  child.Drag("Lena", {37, -6});
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Lena", "TubWater"));
  EXPECT_TRUE(HasLegs("Lena"));
}

TEST_F(Sauna, ABottleTipsAndPoursOnlyWhileItIsHeld) {
  child.PickUp("SpaBottle");
  child.Wait(0.5F);
  EXPECT_EQ(Playing("SpaBottle/Pour"), "anim1");
  // The angle has no sign, so this checks how far the bottle tips, 50 degrees, but not to which
  // side.
  EXPECT_NEAR(Degrees(glm::angle(room.Find("SpaBottle").Rotation())), 50, 1);
  EXPECT_TRUE(room.Find("SpaBottle").Get<AudioSource>()->IsPlaying());
  child.LetGo();
  // Gives the bottle time to turn upright again; its angle, picture and sound must all be back to
  // rest.
  child.Wait(1);
  EXPECT_EQ(Playing("SpaBottle/Pour"), "anim0");
  EXPECT_NEAR(Degrees(glm::angle(room.Find("SpaBottle").Rotation())), 0, 1);
  EXPECT_FALSE(room.Find("SpaBottle").Get<AudioSource>()->IsPlaying());
}

TEST_F(Sauna, AKnotInTheWallHidesACrownAndTheCupboardADuck) {
  for (const auto& [door, prize] :
       {std::pair{"KnotHatch/Lid", "Crown"}, std::pair{"BathCupboard/LeftDoor", "BathDuck"}}) {
    // Checked before the tap, or a prize that was never hidden would pass as well.
    EXPECT_FALSE(IsInReach(prize)) << prize;
    child.Tap(door);
    child.Wait(1);
    EXPECT_TRUE(IsInReach(prize)) << prize;
    child.LeaveAndReturn();
    EXPECT_EQ(room.Count(prize), 1);
    EXPECT_TRUE(IsInReach(prize)) << "the open door stays open";
  }
  Invite("Lena", 24);
  child.Drag("Crown", "Lena");
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("Crown", "Lena"));
}

}  // namespace
}  // namespace lumo
