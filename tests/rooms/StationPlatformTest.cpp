#include "characters/CharacterState.h"
#include "engine/ui/Text.h"
#include "objects/transport/station/CardGate.h"
#include "objects/transport/station/Train.h"
#include "rooms/Guests.h"

namespace lumo::station {
namespace {

struct StationPlatform : WithGuests {
  StationPlatform() : WithGuests("Train_Platform") {}

  IETrain& Train() { return room.Get<IETrain>("Train"); }
  Vec2 OnPlatform(std::string_view platform, float along = 0) { return room.Position(platform) + Vec2(along, 2); }
  static std::string SeatOf(const Component& person) { return person.GetNode().Parent()->Name(); }
  void CallTheTrain() {
    child.Tap("Train/Signal");
    child.Wait(5.5F);
  }
};

TEST_F(StationPlatform, WhoeverWaitsBoardsSitsAndRidesAwayBackToTheDrawer) {
  characters::CharacterBehaviour& walter = Invite("Walter", 22);
  characters::CharacterBehaviour& ravi = Invite("Ravi", 26, "KidsTab");
  child.Drag(walter, OnPlatform("FirstPlatform", -2));
  child.Drag(ravi, OnPlatform("FirstPlatform", 2));
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Walter", "FirstPlatform"));
  ASSERT_TRUE(room.IsIn("Ravi", "FirstPlatform"));

  CallTheTrain();
  EXPECT_FALSE(Train().IsReadyToTap());
  EXPECT_FALSE(Train().OnTap({}, 0)) << "a tap while it stands changes nothing";
  // Two walks of five seconds, two seconds apart, then a step aside.
  child.Wait(9);
  const std::string seat = SeatOf(walter);
  EXPECT_THAT(seat, testing::StartsWith("Seat")) << seat;
  EXPECT_THAT(SeatOf(ravi), testing::StartsWith("Seat"));
  EXPECT_NE(SeatOf(ravi), seat);

  // Everyone is aboard: it leaves, and they are in the drawer again, standing.
  child.Wait(7);
  EXPECT_TRUE(Train().IsReadyToTap());
  for (characters::CharacterBehaviour* person : {&walter, &ravi}) {
    EXPECT_EQ(room.HolderOf(person->GetNode().Name()), "CharacterPalette") << person->GetNode().Name();
    EXPECT_EQ(person->CurrentState()->Name(), "Stand");
  }

  // The drawer keeps them after leaving and relaunching; nobody is left on the platform or doubled.
  for (const bool relaunch : {false, true}) {
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    EXPECT_EQ(room.Count("Walter"), 1) << relaunch;
    EXPECT_TRUE(room.Get<core::IEntity>("FirstPlatform").HeldObjects().empty()) << relaunch;
  }
}

TEST_F(StationPlatform, WithEmptyPlatformsTheTrainLeavesAsSoonAsItHasStoppedAndComesAgain) {
  CallTheTrain();
  child.Wait(0.5F);
  EXPECT_EQ(Playing("Train"), "anim1");
  child.Wait(5);
  EXPECT_TRUE(Train().IsReadyToTap());
  CallTheTrain();
  EXPECT_EQ(Playing("Train"), "anim1");
}

TEST_F(StationPlatform, SomebodySatOnASeatWhileTheTrainStandsLeavesWithIt) {
  characters::CharacterBehaviour& walter = Invite("Walter", 20);
  characters::CharacterBehaviour& ravi = Invite("Ravi", 36, "KidsTab");
  child.Drag(walter, OnPlatform("SecondPlatform"));
  CallTheTrain();
  child.Drag(ravi, "FirstCarriage/SeatA");
  child.Wait(1);
  ASSERT_EQ(SeatOf(ravi), "SeatA");
  child.Wait(15);
  EXPECT_TRUE(Train().IsReadyToTap());
  EXPECT_EQ(room.HolderOf("Ravi"), "CharacterPalette");
  EXPECT_EQ(room.HolderOf("Walter"), "CharacterPalette");
}

TEST_F(StationPlatform, APassengerLiftedOffOnItsWayCountsAsBoardedAndTheTrainStillLeaves) {
  characters::CharacterBehaviour& walter = Invite("Walter", 24);
  child.Drag(walter, OnPlatform("FirstPlatform"));
  CallTheTrain();
  child.Wait(1.5F);
  child.Drag(walter, {20, -6});
  child.Wait(8);
  EXPECT_TRUE(Train().IsReadyToTap());
  EXPECT_EQ(room.HolderOf("Walter"), "") << "it stays where it was put";
}

TEST_F(StationPlatform, AStaffCardHeldOverTheReaderOpensTheWaitingRoomForTenSeconds) {
  CardScanner& gate = room.Get<CardScanner>("CardGate");
  const auto countdown = [&] { return room.Get<Text>("CardGate/Count").text; };
  child.Wait(1);
  ASSERT_FALSE(IsInReach("Present")) << "the gate is shut";

  // Held over it, it opens the gate, and once let go it falls to the floor below: the gate takes nothing.
  child.Drag("StaffCard", {47.5F, -6.5F});
  child.Drag("LimeStaffCard", {46.5F, -6.5F});
  child.PickUp("StaffCard");
  child.CarryTo("CardGate");
  child.LetGo();
  child.Wait(0.3F);
  EXPECT_EQ(gate.State(), 1);
  EXPECT_THAT(countdown(), testing::AnyOf("9", "8"));
  EXPECT_EQ(room.TimesHeard("scanner"), 1);
  EXPECT_LT(room.Get<core::IObject>("StaffCard").Top(), room.Get<core::IObject>("CardGate").Bottom() + 0.5F);
  child.Wait(1.2F);
  EXPECT_TRUE(IsInReach("Present"));
  child.Drag("Present", {40, -6.5F});
  EXPECT_EQ(room.HolderOf("Present"), "");

  // Held over it again, it is read again but the count goes on.
  const int left = std::stoi(countdown());
  child.PickUp("LimeStaffCard");
  child.CarryTo("CardGate");
  child.Wait(1.2F);
  child.LetGo();
  EXPECT_EQ(room.TimesHeard("scanner"), 2);
  EXPECT_LT(std::stoi(countdown()), left);

  child.Wait(static_cast<float>(std::stoi(countdown())) + 1.2F);
  EXPECT_EQ(gate.State(), 0);
  EXPECT_EQ(countdown(), "");
  child.Wait(1.5F);
  EXPECT_EQ(room.TimesHeard("door close"), 1);
  EXPECT_FALSE(IsInReach("Handbag"));
  EXPECT_EQ(Playing("CardGate"), "anim2");
}

}  // namespace
}  // namespace lumo::station
