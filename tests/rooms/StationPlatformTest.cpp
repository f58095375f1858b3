#include "characters/CharacterState.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "objects/transport/station/CardGate.h"
#include "objects/transport/station/Telephone.h"
#include "objects/transport/station/TicketPrinter.h"
#include "objects/transport/station/Train.h"
#include "objects/transport/station/VendingMachine.h"
#include "rooms/Guests.h"

namespace lumo::station {
namespace {

struct StationPlatform : WithGuests {
  StationPlatform() : WithGuests("Train_Platform") {}

  IETrain& Train() { return room.Get<IETrain>("Train"); }
  Vec2 OnPlatform(std::string_view platform, float along = 0) { return room.Position(platform) + Vec2(along, 2); }
  static std::string SeatOf(const Component& person) { return person.GetNode().Parent()->Name(); }
  static int Announcements() {
    return play::Room::TimesHeard("announcement") + play::Room::TimesHeard("train whistle");
  }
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

TEST_F(StationPlatform, EachCarriageComesInOnItsTwoWheelSets) {
  CallTheTrain();
  for (const char* carriage : {"FirstCarriage", "SecondCarriage"}) {
    const Vec2 middle = room.Position(carriage);
    std::vector<float> sides;
    for (const Ref<Node>& part : room.Find(carriage).Children()) {
      if (part->Get<IOBoggie>()) sides.push_back(part->Position().x - middle.x);
    }
    ASSERT_EQ(sides.size(), 2U) << carriage;
    EXPECT_LT(sides[0] * sides[1], 0) << carriage << ": one under each end";
  }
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

// As random play once left one: a thing put on a seat rode away with the train, and stayed out of reach while it was
// away. The seats are for passengers.
TEST_F(StationPlatform, AThingPutOnASeatIsNotTakenAwayByTheTrain) {
  characters::CharacterBehaviour& walter = Invite("Walter", 20);
  child.Drag(walter, OnPlatform("SecondPlatform"));
  CallTheTrain();
  child.Drag("TulipBucket", "FirstCarriage/SeatA");
  child.Wait(1);
  ASSERT_EQ(room.Count("Tulip"), 1);
  EXPECT_FALSE(room.Find("Tulip").IsWithin(room.Find("FirstCarriage")));
  child.Wait(15);
  ASSERT_TRUE(Train().IsReadyToTap()) << "it has left";
  EXPECT_TRUE(IsInReach("Tulip"));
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
  ASSERT_FALSE(IsInReach("Newspaper")) << "the gate is shut";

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
  EXPECT_TRUE(IsInReach("Newspaper"));
  child.Drag("Newspaper", {40, -6.5F});
  EXPECT_EQ(room.HolderOf("Newspaper"), "");

  // Held over it again, it is read again but the count goes on.
  ASSERT_NE(countdown(), "") << "the gate is open still";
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

TEST_F(StationPlatform, TheHandsetGoesAsFarAsItsCordTalksToAMouthAndGoesBackOnItsHook) {
  IOTelePhone& handset = room.Get<IOTelePhone>("WallPhone/Handset");
  const Vec3 hung = handset.Position();
  const Rect reach = room.Get<Collider>("WallPhone/Reach").ShapeBounds();

  // Pulled past its cord it stops at the edge; let go, it slides back and hangs up.
  child.PickUp(handset);
  child.CarryTo(Vec2(reach.max.x + 4, reach.max.y - 1));
  EXPECT_LE(handset.Position().x, reach.max.x + 0.01F);
  child.LetGo();
  child.Wait(1);
  EXPECT_EQ(room.HolderOf("Handset"), "WallPhone");
  EXPECT_LT(glm::distance(Vec2(handset.Position()), Vec2(hung)), 0.05F);
  EXPECT_EQ(room.TimesHeard("phone reciever keeping back"), 1);

  // Held to a mouth it calls out announcements one after another, never two at once (each lasts about two seconds).
  Invite("Walter", 11);
  child.PickUp(handset);
  child.CarryTo(PartOf("Walter", "Mouth"));
  const int heard = Announcements();
  EXPECT_GE(heard, 1);
  child.Wait(6);
  EXPECT_GE(Announcements() - heard, 2);
  EXPECT_LE(Announcements() - heard, 4);

  // Given to a hand it stays there, until the hand is taken past the cord.
  child.CarryTo(PartOf("Walter", "RightHand"));
  child.LetGo();
  child.Wait(0.5F);
  ASSERT_TRUE(handset.parent);
  EXPECT_EQ(handset.parent->id, core::ID::CHARACTER_HAND);
  child.Drag("Walter", Vec2(reach.max.x + 5, -3));
  child.Wait(1.5F);
  EXPECT_EQ(room.HolderOf("Handset"), "WallPhone");
  EXPECT_LT(glm::distance(Vec2(handset.Position()), Vec2(hung)), 0.05F);

  // It is in its cradle after a visit, and once, whatever it was doing when the room was left.
  child.PickUp(handset);
  child.CarryTo(PartOf("Walter", "RightHand"));
  child.LetGo();
  for (const bool relaunch : {false, true}) {
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    EXPECT_EQ(room.Count("Handset"), 1) << relaunch;
    EXPECT_EQ(room.HolderOf("Handset"), "WallPhone") << relaunch;
  }
}

TEST_F(StationPlatform, ThePrinterGivesOneTicketATapWhichStaysInItsSlotAndOpensTheGate) {
  TicketPrinter& printer = room.Get<TicketPrinter>("TicketPrinter");
  child.Tap(printer);
  EXPECT_TRUE(printer.IsPrinting());
  printer.OnTap(printer.Position(), 0);  // while it prints, it takes no second order
  child.Wait(1.2F);
  EXPECT_FALSE(printer.IsPrinting());
  EXPECT_EQ(room.Count("ticket"), 1);
  EXPECT_EQ(room.HolderOf("ticket"), "TicketPrinter");
  EXPECT_EQ(room.TimesHeard("printer"), 1);

  // Left in the slot, it is there once after a visit and a relaunch.
  for (const bool relaunch : {false, true}) {
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    EXPECT_EQ(room.Count("ticket"), 1) << relaunch;
    EXPECT_EQ(room.HolderOf("ticket"), "TicketPrinter") << relaunch;
  }

  child.PickUp("ticket");
  child.CarryTo("CardGate");
  child.Wait(1.3F);
  child.LetGo();
  EXPECT_EQ(room.Get<CardScanner>("CardGate").State(), 1);
}

TEST_F(StationPlatform, ThePresentIsFoundOnlyBehindTheCupboardDoor) {
  EXPECT_FALSE(IsInReach("Present"));
  child.Tap("SmallCupboard/LeftDoor");
  child.Wait(0.5F);
  ASSERT_TRUE(IsInReach("Present"));
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Present"), 1);
  EXPECT_EQ(room.Get<core::IObject>("Present").GetNode().Parent()->Name(), "LeftFloor");
}

TEST_F(StationPlatform, ASnackMachineButtonDropsOneSnackAtATimeWhichIsThereOnceNextTime) {
  const auto inTray = [&] { return room.Find("SnackMachine/Tray").ChildCount(); };
  child.Tap("SnackMachine/CookieButton");
  ASSERT_EQ(inTray(), 1);
  EXPECT_EQ(room.TimesHeard("vendingmachine"), 1);
  EXPECT_TRUE(IsInReach("Biscuit"));
  // Another tap while the tray is full drops nothing and sounds nothing.
  child.Tap("SnackMachine/ChocolateButton");
  EXPECT_EQ(inTray(), 1);
  EXPECT_EQ(room.Count("ChocolateBar"), 0);
  EXPECT_EQ(room.TimesHeard("vendingmachine"), 1);

  for (const bool relaunch : {false, true}) {
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    EXPECT_EQ(room.Count("Biscuit"), 1) << relaunch;
    EXPECT_EQ(inTray(), 1) << relaunch;
  }
  child.Drag("Biscuit", {22, -6.8F});
  EXPECT_EQ(inTray(), 0);
  EXPECT_EQ(Playing("SnackMachine"), "anim0");
  child.Tap("SnackMachine/LollyButton");
  EXPECT_EQ(room.Count("Lolly"), 1);
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Biscuit"), 1) << "the one taken out stays where it was put";
  EXPECT_EQ(room.Count("Lolly"), 1);
}

TEST_F(StationPlatform, TheSnackMachineDialShowsItsThreePicturesInTurn) {
  IOVendingTap& dial = room.Get<IOVendingTap>("SnackMachine/Dial");
  std::vector<int> shown;
  for (int tap = 0; tap < 5; ++tap) {
    child.Tap("SnackMachine/Dial");
    shown.push_back(room.Get<core::IOSimpleTap>("SnackMachine/Screen").currentState);
    EXPECT_EQ(dial.CurrentIndex(), shown.back());
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1}));
  EXPECT_TRUE(room.Find("SnackMachine/Screen").Find("Heart")->IsActiveSelf());
}

}  // namespace
}  // namespace lumo::station
