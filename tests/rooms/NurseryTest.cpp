// The nursery floor of the clinic: the bathtub where new-borns float, the baby's bath with its bombs and shampoo, the
// milk bottles, the scale and the pacifier boxes.

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "objects/care_home/babycare_spa_salon/BabyCare.h"
#include "rooms/Guests.h"
#include "shell/SceneBuilder.h"

namespace lumo {
namespace {

using care_home::Babyweighingmachine;
using care_home::Bathtube;
using care_home::IOShampoo;

struct Nursery : WithGuests {
  Nursery() : WithGuests("Clinic_Nursery") {}

  Bathtube& Tub() { return room.Get<Bathtube>("Bathtub"); }
  // A little above the centre of the tub's bounds. The same point is used for a new-born and for
  // the toy duck, so a refusal there is about what was dropped and not where.
  Vec2 TubMiddle() { return Tub().Bounds().Center() + Vec2(0, 0.8F); }

  /// The lowest and highest that someone goes in a few seconds.
  std::pair<float, float> Bob(std::string_view name, float seconds = 3.2F) {
    // The limits start far outside any room, so the first sample replaces both. Each step waits
    // before it reads, so the default 3.2 seconds give about 32 samples. With no time at all the
    // pair would come back as it starts, high below low.
    float low = 1e9F;
    float high = -1e9F;
    for (float waited = 0; waited < seconds; waited += 0.1F) {
      child.Wait(0.1F);
      low = std::min(low, room.Position(name).y);
      high = std::max(high, room.Position(name).y);
    }
    return {low, high};
  }
};

TEST_F(Nursery, ANewBornFloatsInTheTubAndIsThereOnceOnReturn) {
  Invite("Dot", 8, "KidsTab");
  child.Drag("Dot", TubMiddle());
  child.Wait(1);
  ASSERT_EQ(room.HolderOf("Dot"), "Bathtub");
  const auto [low, high] = Bob("Dot");
  EXPECT_GT(high - low, 0.1F) << "it bobs in the middle";

  child.LeaveAndReturn();
  child.Wait(2);
  // The count looks for a second Dot anywhere in the room, while Babies() asks the tub for its own
  // list. Both are needed, as a baby may be restored in the room and yet be missing from the tub,
  // or be listed twice.
  EXPECT_EQ(room.Count("Dot"), 1);
  EXPECT_EQ(room.HolderOf("Dot"), "Bathtub");
  EXPECT_EQ(Tub().Babies().size(), 1U);
  const auto [lowAgain, highAgain] = Bob("Dot");
  EXPECT_GT(highAgain - lowAgain, 0.1F) << "and floats again";

  child.Relaunch();
  child.Wait(2);
  EXPECT_EQ(room.Count("Dot"), 1);
  EXPECT_EQ(room.HolderOf("Dot"), "Bathtub");

  // Taken out, it floats no more.
  child.Drag("Dot", {16, -4});
  child.Wait(1);
  EXPECT_NE(room.HolderOf("Dot"), "Bathtub");
  EXPECT_TRUE(Tub().Babies().empty());
}

TEST_F(Nursery, TheTubTakesOnlyNewBornsThatFitAndNobodyAtTheRimBobs) {
  child.Drag("ToyDuck", TubMiddle());
  child.Wait(1);
  EXPECT_NE(room.HolderOf("ToyDuck"), "Bathtub") << "only new-borns";

  Invite("Eli", 8, "KidsTab");
  const Rect tub = Tub().Bounds();
  // Let go with its middle 0.2 from the tub's right edge, so about half of it hangs outside.
  child.Drag("Eli", {tub.max.x - 0.2F, tub.Center().y + 0.8F});
  child.Wait(1);
  EXPECT_NE(room.HolderOf("Eli"), "Bathtub") << "it hung over the rim";
  EXPECT_LT(room.Get<core::IObject>("Eli").Bottom(), tub.min.y + 0.5F) << "set down at the tub's foot";

  // One just inside the rim is taken, and hardly moves.
  const float inside = tub.max.x - room.Get<core::IObject>("Eli").Width() / 2 - 0.15F;
  child.Drag("Eli", {inside, tub.Center().y + 0.8F});
  child.Wait(1);
  ASSERT_EQ(room.HolderOf("Eli"), "Bathtub");
  const auto [low, high] = Bob("Eli");
  // A full bob goes one amplitude up and one down, two in all, so staying under one amplitude is
  // less than half of it.
  EXPECT_LT(high - low, Tub().Amplitude()) << "less than half of a full bob";
}

TEST_F(Nursery, ABathBombColoursTheFoamAndItTurnsBackSlowly) {
  // Returns the colour by value, so `white` keeps the first colour while the foam itself changes.
  const auto foam = [&] { return room.Find("Foam").Get<SpriteRenderer>()->color; };
  const Color white = foam();
  child.Drag("BathBomb", "BabyBath/Bath");
  child.Wait(1.5F);
  // Green is enough to tell the two apart, as pink has less of it than white.
  EXPECT_LT(foam().g, white.g - 0.2F) << "pink";
  // The used bomb is moved far away rather than destroyed, so it can still be found by name. A
  // height beyond 20, up or down, counts as gone.
  EXPECT_TRUE(std::abs(room.Position("BathBomb").y) > 20) << "the bomb is used up";
  child.Wait(40);
  EXPECT_NEAR(foam().g, white.g, 0.05F);
  EXPECT_LT(std::abs(room.Position("BathBomb").y), 20) << "and back in its place";
}

TEST_F(Nursery, TheShampooTipsOverTheBathAndItsDropFallsOnTimeEvenWhenTakenAwayAtOnce) {
  const auto& shampoo = room.Get<IOShampoo>("Shampoo");
  child.PickUp("Shampoo");
  child.Move(0, room.Find("ShampooPlace"));
  // A moment of -1 means it has not happened yet. Each is written once, and the loop ends when the
  // drop is gone or after three seconds. A drop that never came would leave -1 and fail the
  // difference checked below.
  float tipped = -1;
  float dropped = -1;
  float gone = -1;
  // Going one frame at a time places each moment to within a frame, while the 0.05 allowed below
  // is three frames.
  constexpr float kFrame = 1.0F / 60;
  for (float time = 0; time < 3 && gone < 0; time += kFrame) {
    child.Wait(kFrame);
    if (tipped < 0 && shampoo.IsTipped()) {
      tipped = time;
      child.Move(0, {20, -6});  // and away again at once
    }
    if (dropped < 0 && room.Has("ShampooDrop")) dropped = time;
    // Waits for `dropped` first, so that the time before the drop appears is not taken for its
    // end. Tipped at 0.4, for example, the drop should show near 0.6 and be gone near 1.1.
    if (dropped >= 0 && gone < 0 && !room.Has("ShampooDrop")) gone = time;
  }
  ASSERT_GE(tipped, 0);
  EXPECT_NEAR(dropped - tipped, 0.2F, 0.05F);
  EXPECT_NEAR(gone - dropped, 0.5F, 0.05F);
  child.Wait(1);
  EXPECT_FALSE(shampoo.IsTipped());
  child.LetGo();
}

TEST_F(Nursery, OnlyANewBornDrinksTheMilk) {
  const auto& bottle = room.Get<care_home::MilkBottle>("MilkBottle");
  ASSERT_TRUE(bottle.isFilled());
  Invite("Ben", 30, "AdultsTab");
  child.PickUp("MilkBottle");
  // The bottle is carried to the mouth itself, a node deep inside the character. Ben gets the same
  // approach and the same second as Dot below, so the one difference is who is drinking.
  child.CarryTo(*room.Find("Ben").FindDeep("Mouth"));
  child.Wait(1);
  EXPECT_TRUE(bottle.isFilled()) << "not Ben";
  child.LetGo();
  child.Wait(1);

  Invite("Dot", 24, "KidsTab");
  child.PickUp("MilkBottle");
  child.CarryTo(*room.Find("Dot").FindDeep("Mouth"));
  child.Wait(1);
  // Drinking leaves the bottle no longer full but not empty, and this in-between state is what has
  // to survive the leaving.
  EXPECT_FALSE(bottle.isFilled());
  EXPECT_TRUE(bottle.HasLiquid());
  child.LetGo();
  child.Wait(1);
  child.LeaveAndReturn();
  // Fetched again, since `bottle` belongs to the room as it was before leaving.
  const auto& again = room.Get<care_home::MilkBottle>("MilkBottle");
  EXPECT_FALSE(again.isFilled()) << "what is left is kept";
  EXPECT_TRUE(again.HasLiquid());
}

TEST_F(Nursery, TheScaleShowsTheSameWeightForTheSameBaby) {
  const auto& scale = room.Get<Babyweighingmachine>("Scale");
  EXPECT_EQ(scale.Shown(), ".....");
  Invite("Dot", 29, "KidsTab");
  child.Drag("Dot", "Scale");
  child.Wait(1);
  const std::string weight = scale.Shown();
  EXPECT_NE(weight, ".....");
  // The shown text must start with a number, or std::stof throws and the test fails here.
  const float kilos = std::stof(weight);
  EXPECT_GE(kilos, 3);
  EXPECT_LE(kilos, 4.2F);
  child.Drag("Dot", {33, -5});
  child.Wait(1);
  EXPECT_EQ(scale.Shown(), ".....");
  child.Drag("Dot", "Scale");
  child.Wait(1);
  // Compared as text, so the weight has to match to the last digit shown after the baby has been
  // off the scale.
  EXPECT_EQ(scale.Shown(), weight);
}

TEST_F(Nursery, APacifierBoxBecomesOnePacifierThatIsKept) {
  // Counted first, so the test does not depend on how many the room starts with. With 3 boxes and
  // no pacifier, it expects 2 boxes and 1 pacifier.
  const int pacifiers = room.Count("Pacifier");
  const int boxes = room.Count("PacifierBox");
  child.Tap("PacifierBox");
  child.Tap("PacifierBox");
  child.Wait(1);
  EXPECT_EQ(room.Count("PacifierBox"), boxes - 1);
  EXPECT_EQ(room.Count("Pacifier"), pacifiers + 1) << "a second tap while it opened made nothing";
  child.Relaunch();
  child.Wait(2);
  EXPECT_EQ(room.Count("Pacifier"), pacifiers + 1);
  EXPECT_EQ(room.Count("PacifierBox"), boxes - 1);
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

// The lift's two lower floors take the clinic's beds and wheelchairs with their riders, as the others do.
struct LiftToTheNewFloors : WithGuests {
  LiftToTheNewFloors() : WithGuests("Clinic_Entrance") {}
};

TEST_F(LiftToTheNewFloors, ABedAndTwoWheelchairsRideToTheDentistAndTheNurseryAndBack) {
  Invite("Ben", 16, "AdultsTab");
  // The riders are seated before anything is loaded, so the bed and the chairs carry them into the
  // lift.
  child.Drag("Ben", "Mattress");
  Invite("Amara", 22, "AdultsTab");
  child.Drag("Amara", "Seat#2");
  Invite("Leo", 25, "KidsTab");
  child.Drag("Leo", "Seat#3");
  child.ScrollTo(64);
  child.Tap("Lift");
  child.Wait(2);
  for (const char* cargo : {"HospitalBed", "WheelChair", "WheelChair", "WheelChair"}) child.Drag(cargo, "Lift");
  ASSERT_EQ(InLift("WheelChair"), 2) << "a third wheelchair finds no bay";

  for (const char* floor : {"DentistButton", "NurseryButton", "EntranceButton"}) {
    RideTo(floor);
    EXPECT_EQ(room.Count("HospitalBed"), 1) << floor;
    // The chair that found no bay stays behind at the entrance. There the count is 3, two in the
    // lift and one outside, and on the other floors just the 2 that ride.
    EXPECT_EQ(room.Count("WheelChair"), room.Name() == "Clinic_Entrance" ? 3 : 2) << floor;
    EXPECT_EQ(InLift("WheelChair"), 2) << floor;
    for (const char* rider : {"Ben", "Amara", "Leo"}) {
      EXPECT_EQ(room.Count(rider), 1) << rider << " at " << floor;
      // The holder reported for a rider is the lift, even for one lying in a bed. That Ben is
      // still in his bed is checked separately below.
      EXPECT_EQ(room.HolderOf(rider), "Lift") << rider << " at " << floor;
    }
    EXPECT_TRUE(room.IsIn("Ben", "HospitalBed")) << floor;
  }
}

}  // namespace
}  // namespace lumo
