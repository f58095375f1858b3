#include "characters/CharacterState.h"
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

}  // namespace
}  // namespace lumo::station
