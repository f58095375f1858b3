// The dentist's floor of the clinic: the chair and its lamp, the tools on their tubes, the pliers and the dish.

#include "objects/care_home/clinic/Dentist.h"
#include "objects/food_garden/kitchen/IOPlateSimple.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using clinic::IODentalTool;
using clinic::IODentistChair;
using clinic::IOTeethPlier;

struct Dentist : WithGuests {
  Dentist() : WithGuests("Clinic_Dentist") {}

  /// Ben, sitting in the dentist's chair.
  characters::CharacterBehaviour& SeatBen() {
    characters::CharacterBehaviour& ben = Invite("Ben", 14, "AdultsTab");
    child.Drag("Ben", "DentistChair");
    child.Wait(1);
    EXPECT_EQ(room.HolderOf("Ben"), "DentistChair");
    return ben;
  }

  Node& MouthOf(std::string_view someone) { return *room.Find(someone).FindDeep("Mouth"); }

  /// Where the lamp is held for the foot of its beam to fall on the mouth, its head above the face.
  Vec2 LampOver(std::string_view someone) { return Vec2(MouthOf(someone).Position()) + Vec2(0, 2.6F); }

  /// Holds what one finger carries at that place for a while, and keeps holding it.
  void HoldAt(const play::At& at, float seconds) {
    child.CarryTo(at);
    child.Wait(seconds);
  }

  IOTeethPlier& Pliers() { return room.Get<IOTeethPlier>("Pliers"); }

  /// Where the pliers' jaws are just above the middle of the dish.
  static Vec2 OverTheDish() {
    return play::Room::Get<core::IObject>("ToolPlate").Bounds().Center() + Vec2(1.2F, 0.45F);
  }
  static Vec2 AboveTheDish() { return play::Room::Get<core::IObject>("ToolPlate").Bounds().Center() + Vec2(0, 0.8F); }
};

TEST_F(Dentist, ThePliersPullAToothInThreeSecondsAllToldAndLeaveItOnTheDish) {
  SeatBen();
  child.PickUp("Pliers");
  HoldAt(MouthOf("Ben"), 1);
  EXPECT_EQ(Playing("Ben"), "Sitting_Lady_shock");
  HoldAt({20, -6}, 0.5F);
  EXPECT_EQ(Playing("Ben"), "Sitting") << "the fright ends when the pliers leave";
  EXPECT_FALSE(room.Has("PulledTooth"));

  HoldAt(MouthOf("Ben"), 2.2F);  // the second go adds to the first
  HoldAt(MouthOf("Ben"), 1);
  EXPECT_TRUE(Pliers().HoldsTooth());
  EXPECT_EQ(room.HolderOf("PulledTooth"), "Pliers");
  EXPECT_NEAR(room.Find("PulledTooth").LocalScale().x, 1, 0.01F);
  HoldAt(MouthOf("Ben"), 3.5F);
  EXPECT_EQ(room.Count("PulledTooth"), 1) << "pliers that hold a tooth pull no second one";

  HoldAt(OverTheDish(), 0.8F);
  EXPECT_FALSE(Pliers().HoldsTooth());
  child.LetGo();
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("PulledTooth", "ToolPlate"));

  child.LeaveAndReturn();
  child.Wait(2);
  EXPECT_EQ(room.Count("PulledTooth"), 1);
  EXPECT_TRUE(room.IsIn("PulledTooth", "ToolPlate"));
}

TEST_F(Dentist, AToothThatTheDishRefusesFallsFreeAndOneTakenOutWhileGrowingIsWhole) {
  SeatBen();
  room.Get<kitchen::IOPlateSimple>("ToolPlate").multiples = false;
  child.Drag("Apple", AboveTheDish());
  ASSERT_TRUE(room.IsIn("Apple", "ToolPlate"));

  child.PickUp("Pliers");
  HoldAt(MouthOf("Ben"), 3.5F);
  ASSERT_TRUE(Pliers().HoldsTooth());
  HoldAt(OverTheDish(), 1);
  child.LetGo();
  child.Wait(2);
  EXPECT_FALSE(Pliers().HoldsTooth());
  EXPECT_NE(room.HolderOf("PulledTooth"), "Pliers") << "out of the jaws, not stuck in them";
  EXPECT_FALSE(room.IsIn("PulledTooth", "ToolPlate"));
  EXPECT_EQ(room.HolderOf("PulledTooth"), "InstrumentTrolley") << "it fell onto the trolley";

  // A second finger takes the next tooth out of the jaws while it grows: it stops growing, whole, and the count
  // starts again.
  child.PickUp("Pliers");
  HoldAt(MouthOf("Ben"), 1.5F);
  for (int step = 0; step < 60 && !Pliers().IsGrowingTooth(); ++step) child.Wait(0.05F);
  ASSERT_TRUE(Pliers().IsGrowingTooth());
  Node* growing = nullptr;
  for (const Ref<Node>& tooth : room.FindAll("PulledTooth")) {
    if (tooth->Parent() && tooth->Parent()->Name() == "Pliers") growing = tooth.Get();
  }
  ASSERT_NE(growing, nullptr);
  child.PickUp(*growing, 1);
  child.CarryTo({24, -6}, 1);
  child.LetGo(1);
  child.Wait(1);
  EXPECT_FALSE(Pliers().IsGrowingTooth());
  EXPECT_FALSE(Pliers().HoldsTooth());
  EXPECT_FLOAT_EQ(Pliers().PullTime(), 0);
  EXPECT_NEAR(growing->LocalScale().x, 1, 0.01F);
  child.LetGo();
}

TEST_F(Dentist, AToothLeftInThePliersIsThereOnceOnReturn) {
  SeatBen();
  child.PickUp("Pliers");
  HoldAt(MouthOf("Ben"), 4);
  child.CarryTo({24, -6});
  child.LetGo();
  child.Wait(1);
  ASSERT_TRUE(Pliers().HoldsTooth());
  child.LeaveAndReturn();
  child.Wait(2);
  EXPECT_EQ(room.Count("PulledTooth"), 1);
  EXPECT_EQ(room.HolderOf("PulledTooth"), "Pliers");
  EXPECT_TRUE(Pliers().HoldsTooth());
  EXPECT_NEAR(room.Find("PulledTooth").LocalScale().x, 1, 0.01F);
}

TEST_F(Dentist, AWiredToolWorksOnAMouthAndGoesBackToItsCup) {
  SeatBen();
  const Vec2 home = room.Position("Drill");
  child.PickUp("Drill");
  HoldAt(MouthOf("Ben"), 1);
  EXPECT_TRUE(room.Get<IODentalTool>("Drill").IsWorking());
  EXPECT_EQ(Playing("Drill"), "anim1");
  EXPECT_EQ(Playing("Ben"), "Sitting_Lady_shock");
  EXPECT_GT(room.TimesHeard("drill"), 0);
  HoldAt({12, -6}, 0.5F);
  EXPECT_EQ(Playing("Drill"), "anim0");
  EXPECT_EQ(Playing("Ben"), "Sitting");
  child.LetGo();
  child.Wait(1.5F);
  EXPECT_EQ(room.HolderOf("Drill"), "ToolCart");
  EXPECT_THAT(room.Position("Drill"), IsNear(home));

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Drill"), 1);
  EXPECT_THAT(room.Position("Drill"), IsNear(home));
}

TEST_F(Dentist, TheLampLightsTheScreenOnlyOverTheMouthOfWhoeverSitsInTheChair) {
  const auto& chair = room.Get<IODentistChair>("DentistChair");
  const Vec2 hangs = room.Position("XrayLamp");
  Invite("Amara", 10, "AdultsTab");
  child.PickUp("XrayLamp");
  HoldAt(LampOver("Amara"), 1);
  EXPECT_FALSE(chair.IsShowing()) << "she stands";
  child.LetGo();
  child.Wait(1);
  EXPECT_THAT(room.Position("XrayLamp"), IsNear(hangs));

  SeatBen();
  child.PickUp("XrayLamp");
  HoldAt(LampOver("Ben"), 1);
  EXPECT_TRUE(chair.IsShowing());
  EXPECT_GT(room.Get<core::IObject>("XrayLamp").Bottom(), room.Find("Ben").FindDeep("Eyes_Transform")->Position().y)
      << "its head, and the cord above it, stay clear of his eyes";
  HoldAt({12, -6}, 0.5F);
  EXPECT_FALSE(chair.IsShowing());
  HoldAt(LampOver("Ben"), 0.5F);
  child.LetGo();
  child.Wait(1);
  EXPECT_FALSE(chair.IsShowing());
  EXPECT_THAT(room.Position("XrayLamp"), IsNear(hangs)) << "it swings back up";
  EXPECT_EQ(room.HolderOf("Ben"), "DentistChair");

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("XrayLamp"), 1);
  EXPECT_THAT(room.Position("XrayLamp"), IsNear(hangs));
}

// As random play once left it: the room was left, or the game closed, while a finger held the lamp. It came back
// where it was held and took that for where it hangs, a little higher each time, until it was above the room.
TEST_F(Dentist, TheLampLeftWhileHeldComesBackHangingWhereItHung) {
  const Vec2 hangs = room.Position("XrayLamp");
  for (const bool relaunch : {false, true, false}) {
    child.PickUp("XrayLamp");
    HoldAt(hangs + Vec2(-2, 1), 0.5F);
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    child.Up(0);
    child.Wait(2);
    ASSERT_EQ(room.Count("XrayLamp"), 1) << relaunch;
    EXPECT_THAT(room.Position("XrayLamp"), IsNear(hangs)) << relaunch;
  }
  child.PickUp("XrayLamp");
  HoldAt({12, -2}, 0.5F);
  child.LetGo();
  child.Wait(2);
  EXPECT_THAT(room.Position("XrayLamp"), IsNear(hangs)) << "let go, it swings back up to where it hung";
}

TEST_F(Dentist, TeethGiveAFrightAndAreEaten) {
  Invite("Amara", 10, "AdultsTab");
  const auto inSight = [&] {
    return std::ranges::count_if(room.FindAll("Teeth"),
                                 [](const Ref<Node>& each) { return std::abs(each->Position().y) < 20; });
  };
  const auto teeth = inSight();
  child.Drag("Teeth", MouthOf("Amara"));
  EXPECT_EQ(Playing("Amara"), "shock_pose");
  child.Wait(2);
  EXPECT_EQ(Playing("Amara"), "Idle");
  EXPECT_EQ(inSight(), teeth - 1) << "eaten";
}

}  // namespace
}  // namespace lumo
