// The spa's seats and treatments: fish that nibble the feet of whoever sits over them, a massage seat that shakes its
// sitter, the sauna's cold shower, a brush that lathers, masks torn out of their packets, and creams and oils that
// puff at a face or at hair.

#include "characters/CharacterBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/care_home/babycare_spa_salon/SpaSeats.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

struct Treatments : WithGuests {
  Treatments() : WithGuests("Spa_Treatments") {}

  // The source sits on the seat's own node, so this tells whether the seat sounds now, not whether
  // it was heard at some time.
  bool Humming() { return room.Find("MassageSeat/Seat").Get<AudioSource>()->IsPlaying(); }
};

TEST_F(Treatments, TheFishComeForWhoeverSitsOverThemAndASecondSitterIsNotLeftHanging) {
  Invite("Lena", 62);
  EXPECT_EQ(Playing("FishSpa/Fish"), "anim0");
  child.Drag("Lena", "FishSpa/Seat");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Lena", "FishSpa"));
  EXPECT_EQ(Playing("FishSpa/Fish"), "anim1");

  Invite("Yuki", 60, "KidsTab");
  child.Drag("Yuki", "FishSpa/Seat");
  // The wait is longer than for a sitter who is accepted, because she has to fall to the floor
  // before her height is read.
  child.Wait(1.5F);
  EXPECT_FALSE(room.IsIn("Yuki", "FishSpa")) << room.HolderOf("Yuki");
  EXPECT_LT(room.Position("Yuki").y, -4.3F) << "the seat refused her, so she lands on the floor";

  // The fish must come back with their sitter: a restored sitter over idle fish would pass the
  // first two checks and fail the last.
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Lena"), 1);
  EXPECT_TRUE(room.IsIn("Lena", "FishSpa"));
  EXPECT_EQ(Playing("FishSpa/Fish"), "anim1");
  child.Drag("Lena", {60, -6});
  child.Wait(1);
  EXPECT_EQ(Playing("FishSpa/Fish"), "anim0");
}

TEST_F(Treatments, TheMassageSeatShakesItsSitterUntilTheyAreLiftedOff) {
  Invite("Lena", 67);
  // The same checks run twice. On visit 1 she is seated by a drag, on visit 2 only by the restored
  // room, so a seat that holds its sitter but forgets to shake after loading fails on visit 2.
  for (int visit = 1; visit <= 2; ++visit) {
    if (visit == 1) {
      child.Drag("Lena", "MassageSeat/Seat");
      child.Wait(1);
    } else {
      child.LeaveAndReturn();
    }
    ASSERT_TRUE(room.IsIn("Lena", "MassageSeat")) << visit;
    EXPECT_EQ(room.Count("Lena"), 1);
    // The direct parent is compared by address. Being somewhere inside the seat is not enough,
    // since only a child of the cushion moves along with it.
    EXPECT_EQ(room.Find("Lena").Parent().Get(), &room.Find("Cushion")) << "she shakes with the cushion";
    EXPECT_EQ(Playing("MassageSeat/Seat"), "anim1");
    EXPECT_TRUE(Humming());
  }

  // The seat is taken: a second sitter is refused and lands, and the first still sits and shakes.
  Invite("Yuki", 64, "KidsTab");
  child.Drag("Yuki", "MassageSeat/Seat");
  child.Wait(1.5F);
  EXPECT_FALSE(room.IsIn("Yuki", "MassageSeat")) << room.HolderOf("Yuki");
  EXPECT_LT(room.Position("Yuki").y, -4.3F);
  EXPECT_TRUE(room.IsIn("Lena", "MassageSeat"));

  child.Drag("Lena", {62, -6});
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Lena", "MassageSeat")) << room.HolderOf("Lena");
  EXPECT_EQ(Playing("MassageSeat/Seat"), "anim0");
  EXPECT_FALSE(Humming());
  // The shaking must leave no tilt behind once she is off the cushion.
  EXPECT_EQ(room.Find("Lena").LocalRotation(), kNoRotation);
}

TEST_F(Treatments, TheBrushLathersOnlySomebody) {
  Invite("Lena", 70);
  // The foam is looked up among inactive nodes too, as it is off until the brush touches somebody.
  // The reference is kept through the test, which therefore must not leave the room in between.
  auto& foam = room.Find("BodyBrush/Foam", Search::All);
  child.PickUp("BodyBrush");
  child.CarryTo("Lena");
  child.Wait(0.3F);
  EXPECT_TRUE(foam.IsActive());
  child.CarryTo({66, 4});
  child.Wait(0.3F);
  EXPECT_FALSE(foam.IsActive());
  child.LetGo();
}

TEST_F(Treatments, APacketTornOpenTurnsIntoOneSheetThatStaysAfterLeaving) {
  // Later counts are relative to this one, so the test doesn't depend on how many packets the room
  // starts with.
  const int packets = room.Count("MaskPacket");
  child.Tap("MaskPacket");
  // The second tap follows without a wait, so it arrives while the first is still taking effect.
  // It must neither tear another packet nor make a second sheet.
  child.Tap("MaskPacket");
  child.Wait(1);
  EXPECT_EQ(room.Count("MaskPacket"), packets - 1);
  EXPECT_EQ(room.Count("PacketSheet"), 1) << "two quick taps tear one packet";

  // The box gives more.
  child.Drag("PacketBox", {70, -6});
  child.Wait(1);
  EXPECT_EQ(room.Count("MaskPacket"), packets);
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("MaskPacket"), packets);
  EXPECT_EQ(room.Count("PacketSheet"), 1);

  // A packet in somebody's hand is not torn by a tap.
  Invite("Lena", 70);
  child.Drag(room.Find("MaskPacket"), PartOf("Lena", "LeftHand"));
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("MaskPacket", "Lena"));
  // Several packets share the name, so the one in her hand is picked out by having a character
  // above it. Tapping another would tear it and spoil the count of sheets.
  for (const Ref<Node>& packet : room.FindAll("MaskPacket")) {
    if (packet->GetInParents<characters::CharacterBehaviour>()) child.Tap(*packet);
  }
  child.Wait(1);
  EXPECT_EQ(room.Count("PacketSheet"), 1);
}

TEST_F(Treatments, CreamsPuffAtAFaceAndOilsAtHairOnly) {
  Invite("Lena", 70);
  // The points are read once, so she must stay where she is through both cases. With y pointing
  // up, chin is 0.4 below the mouth, belowChin 3 below it, and crown 0.6 above the hair's target.
  const Vec2 chin = Vec2(PartOf("Lena", "Mouth").Position()) - Vec2(0, 0.4F);
  const Vec2 belowChin = chin - Vec2(0, 2.6F);
  const Vec2 crown = Vec2(PartOf("Lena", "HairTarget").Position()) + Vec2(0, 0.6F);
  const struct {
    const char* product;
    // The cream's idle point is the very point where the oil works, which shows that the part of
    // her it is held at matters, not just being near her.
    Vec2 works, idle;
    const char* sound;
  } cases[] = {{"FaceCream", chin, crown, "squirt"}, {"HairOil", crown, belowChin, "spraying"}};
  for (const auto& [product, works, idle, sound] : cases) {
    child.PickUp(product);
    child.CarryTo(idle);
    child.Wait(0.5F);
    EXPECT_EQ(Playing(product), "anim0") << product << " where it does nothing";
    // The count is taken at the idle point, just before the move, so only a sound started at the
    // working point can raise it.
    const int heard = room.TimesHeard(sound);
    child.CarryTo(works);
    child.Wait(0.3F);
    EXPECT_EQ(Playing(product), "anim1") << product;
    EXPECT_GT(room.TimesHeard(sound), heard) << product;
    child.CarryTo({66, 4});
    child.Wait(0.5F);
    EXPECT_EQ(Playing(product), "anim0") << product;
    EXPECT_FALSE(room.Find(product).Get<AudioSource>()->IsPlaying()) << product;
    child.LetGo();
    child.Wait(1);
  }
  EXPECT_FALSE(room.Get<ParticleSystem>("HairOil/Mist").IsEmitting());
}

struct ColdShower : WithGuests {
  ColdShower() : WithGuests("Spa_Sauna") {}

  bool Running() { return room.Get<care_home::IOBathroom>("ColdShower/Tray").IsRunning(); }
};

TEST_F(ColdShower, RunsForOneBatherAtATimeAndOnAfterLeavingAndReturning) {
  Invite("Lena", 35);
  Invite("Yuki", 44, "KidsTab");
  EXPECT_FALSE(Running());
  child.Drag("Lena", "ColdShower/Tray");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Lena", "ColdShower")) << room.HolderOf("Lena");
  EXPECT_TRUE(Running());
  EXPECT_TRUE(room.Find("ColdShower/Rush").Get<AudioSource>()->IsPlaying());

  child.Drag("Yuki", "ColdShower/Tray");
  child.Wait(1.5F);
  // She may end up anywhere except where Lena is held, so only a shared holder counts as a
  // failure.
  EXPECT_NE(room.HolderOf("Yuki"), room.HolderOf("Lena"));
  EXPECT_TRUE(room.IsIn("Lena", "ColdShower"));

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Lena"), 1);
  EXPECT_TRUE(room.IsIn("Lena", "ColdShower"));
  EXPECT_TRUE(Running());

  child.Drag("Lena", {36, -6});
  child.Wait(1);
  EXPECT_FALSE(Running());
  EXPECT_FALSE(room.Find("ColdShower/Rush").Get<AudioSource>()->IsPlaying());
  // The refusal must not last: once the tray is free, the one who was turned away can take it.
  child.Drag("Yuki", "ColdShower/Tray");
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("Yuki", "ColdShower"));
}

}  // namespace
}  // namespace lumo
