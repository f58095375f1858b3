// The clinic's street end: the ambulance that fetches patients, and the beds and wheelchairs that ride in the lift.

#include "characters/CharacterBehaviour.h"
#include "characters/slots/WearablesData.h"
#include "core/entities/IEBed.h"
#include "core/entities/IOSimpleTap.h"
#include "core/systems/SceneItems.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/care_home/clinic/Drip.h"
#include "objects/care_home/clinic/HospitalCargo.h"
#include "objects/care_home/clinic/IOAmbulance.h"
#include "objects/care_home/clinic/Medicines.h"
#include "objects/care_home/clinic/Syringe.h"
#include "rooms/Guests.h"
#include "shell/SceneBuilder.h"

namespace lumo {
namespace {

using clinic::IOAmbulance;

struct Street : WithGuests {
  Street() : WithGuests("Clinic_Entrance") {}

  IOAmbulance& Ambulance() { return room.Get<IOAmbulance>("Van"); }
  core::IEBed& Mattress() { return room.Get<core::IEBed>("Mattress"); }

  /// Loads the bed, sits Ben at the wheel and shuts the door.
  void SendOff() {
    child.Drag("HospitalBed", "Van");
    child.Wait(1);
    Invite("Ben", 10, "AdultsTab");
    child.Drag("Ben", "Seat");
    child.Tap("Door");
  }

  /// Every character of the room lies in a bed, sits, or stands on the floor: none is left in the air.
  void ExpectNobodyHanging() {
    for (const auto& character : room.Hub().GetNode().GetAllInChildren<characters::CharacterBehaviour>()) {
      if (!character->GetNode().IsActive()) continue;
      EXPECT_TRUE(character->parent || character->Bottom() < -3) << character->Name() << " hangs in the air";
    }
  }
};

TEST_F(Street, TheAmbulanceFetchesAPatientAndComesHomeWithTheDoorOpen) {
  const float home = room.Position("Van").x;
  SendOff();
  child.Wait(0.5F);
  EXPECT_TRUE(Ambulance().IsGoing());
  child.Wait(3);
  EXPECT_FALSE(IsInReach("HospitalBed")) << "what rides along is out of reach while away";
  EXPECT_LT(room.Position("Van").x, home - 1);

  child.Wait(40);
  EXPECT_FALSE(Ambulance().IsGoing());
  EXPECT_NEAR(room.Position("Van").x, home, 0.11F);
  EXPECT_EQ(room.Get<core::IOSimpleTap>("Door").currentState, 1);
  const Ref<core::IObject> patient = Mattress().GetCharacter();
  ASSERT_TRUE(patient);
  EXPECT_NE(patient->Name(), "Ben");
  EXPECT_TRUE(room.IsIn(patient->Name(), "HospitalBed"));
  child.Wait(1.5F);
  EXPECT_TRUE(IsInReach("HospitalBed"));

  // The bed and its patient are there once, on return and after a relaunch.
  const std::string name = patient->Name();
  for (int visit = 0; visit < 2; ++visit) {
    visit == 0 ? child.LeaveAndReturn() : child.Relaunch();
    child.Wait(2);
    EXPECT_EQ(room.Count("HospitalBed"), 1);
    EXPECT_EQ(room.Count(name), 1);
    EXPECT_EQ(room.HolderOf("HospitalBed"), "Ambulance");
    EXPECT_TRUE(room.IsIn(name, "HospitalBed"));
    EXPECT_NEAR(room.Position("Van").x, home, 0.11F);
  }

  // A bed that already holds someone brings nobody else.
  child.Drag("Ben", {30, -4});
  child.Tap("Door");
  child.Drag("Ben", "Seat");
  child.Wait(45);
  EXPECT_EQ(Mattress().GetCharacter(), room.Find(name).Get<core::IObject>());
}

TEST_F(Street, ABedPulledOutAtOnceStandsFreeAndTheAmbulanceStillComesHome) {
  const float home = room.Position("Van").x;
  SendOff();
  child.Wait(0.3F);
  child.Drag("HospitalBed", {30, -6});
  EXPECT_EQ(room.HolderOf("HospitalBed"), "");
  EXPECT_FALSE(Ambulance().LoadedBed());
  child.Wait(45);
  EXPECT_FALSE(Ambulance().IsGoing());
  EXPECT_NEAR(room.Position("Van").x, home, 0.11F);
  EXPECT_TRUE(IsInReach("HospitalBed"));
  EXPECT_TRUE(room.Find("Full").IsActive());
  EXPECT_FALSE(Mattress().IsCharacterPresent());
  ExpectNobodyHanging();
}

TEST_F(Street, WithNobodyOnItsListTheAmbulanceFetchesSomeoneFromTheDrawerWhomTheBedTakes) {
  const float home = room.Position("Van").x;
  // A list with nobody on it, as data may give: only the drawer is left to fetch from.
  IOAmbulance& van = Ambulance();
  const FieldInfo& list = *van.Type().FindField("characterGuid");
  static_cast<std::vector<std::string>*>(list.address(static_cast<Component*>(&van)))->clear();
  SendOff();
  child.Wait(45);
  EXPECT_FALSE(Ambulance().IsGoing());
  EXPECT_NEAR(room.Position("Van").x, home, 0.11F);
  EXPECT_EQ(room.HolderOf("HospitalBed"), "Ambulance");
  const Ref<core::IObject> patient = Mattress().GetCharacter();
  ASSERT_TRUE(patient);
  EXPECT_TRUE(room.IsIn(patient->Name(), "HospitalBed"));
  ExpectNobodyHanging();
  child.Wait(1.5F);
  EXPECT_TRUE(IsInReach("HospitalBed"));
}

TEST_F(Street, TheAmbulanceTakesOneHospitalBedAndNothingElse) {
  child.Drag("WheelChair", "Van");
  EXPECT_EQ(room.HolderOf("WheelChair"), "");
  child.Drag("HospitalBed", "Van");
  EXPECT_EQ(room.HolderOf("HospitalBed"), "Ambulance");
  // Nothing on the seat, or the door open: it stays.
  child.Tap("Door");
  child.Wait(3);
  EXPECT_FALSE(Ambulance().IsGoing());
}

TEST_F(Street, AThingOnTheAmbulanceSeatIsKeptThereByTheAmbulance) {
  const int rescued = core::RescuedSoFar();
  child.Drag("Crutch", "Seat");
  ASSERT_TRUE(room.IsIn("Crutch", "Van"));
  for (int visit = 0; visit < 2; ++visit) {
    visit == 0 ? child.LeaveAndReturn() : child.Relaunch();
    child.Wait(2);
    EXPECT_EQ(room.Count("Crutch"), 1);
    ASSERT_TRUE(room.IsIn("Crutch", "Van"));
    EXPECT_EQ(room.Find("Crutch").Parent()->Name(), "Seat");
  }
  EXPECT_EQ(core::RescuedSoFar(), rescued) << "the seat's record keeps it";
}

TEST_F(Street, TheLiftTakesABedAndTwoWheelchairsWithTheirRiders) {
  Invite("Ben", 16, "AdultsTab");
  child.Drag("Ben", "Mattress");
  Invite("Amara", 22, "AdultsTab");
  child.Drag("Amara", "Seat#2");
  Invite("Leo", 25, "KidsTab");
  child.Drag("Leo", "Seat#3");
  child.ScrollTo(64);
  child.Tap("Lift");
  child.Wait(2);
  for (const char* cargo : {"HospitalBed", "WheelChair", "WheelChair"}) child.Drag(cargo, "Lift");
  child.Drag("WheelChair", "Lift");  // the third
  EXPECT_EQ(InLift("WheelChair"), 2) << "a third wheelchair finds no bay";

  for (const char* floor : {"WardButton", "EntranceButton", "WardButton"}) {
    RideTo(floor);
    EXPECT_EQ(room.Count("HospitalBed"), 1) << floor;
    EXPECT_EQ(room.Count("WheelChair"), room.Name() == "Clinic_Ward" ? 2 : 3) << floor;
    EXPECT_EQ(InLift("WheelChair"), 2) << floor;
    for (const char* rider : {"Ben", "Amara", "Leo"}) {
      EXPECT_EQ(room.Count(rider), 1) << rider;
      EXPECT_EQ(room.HolderOf(rider), "Lift") << rider << " at " << floor;
    }
    EXPECT_TRUE(room.IsIn("Ben", "HospitalBed"));
  }
}

TEST_F(Street, TabletsChangeSomebodyAndAPlainOnePutsThemRightButTheNose) {
  characters::CharacterBehaviour& ben = Invite("Ben", 50);
  const auto size = [](const Ref<Node>& part) { return part->LocalScale().x; };
  const auto feed = [&](const play::At& tablet) {
    child.Drag(tablet, *room.Find("Ben").FindDeep("Mouth"));
    child.Wait(2);
  };
  const float nose = size(ben.noseTransform);
  feed("WeirdTablet");
  EXPECT_NEAR(size(ben.headTransform), 1.5F, 0.05F);
  feed(room.Spawn("clinic/NoseTablet", {52, -6}));
  EXPECT_NEAR(size(ben.noseTransform), nose * 1.5F, 0.05F);

  feed("NormalTablet");
  child.Wait(3);
  EXPECT_NEAR(size(ben.headTransform), 1, 0.02F) << "and it does not grow again";
  EXPECT_NEAR(size(ben.noseTransform), nose * 1.5F, 0.05F) << "the nose goes back only in its own time";

  // A magical fruit works as the tablet it is.
  const float mouth = size(ben.mouthTransform);
  feed("MagicApple");
  EXPECT_NEAR(size(ben.mouthTransform), mouth * 1.5F, 0.05F);

  // The invisibility tablet hides them for a while.
  const auto seen = [&] {
    const auto looks = ben.GetNode().GetAllInChildren<SpriteRenderer>(Search::All);
    return std::ranges::count_if(looks, [](const auto& look) { return look->color.a > 0.5F; }) * 2 > std::ssize(looks);
  };
  ASSERT_TRUE(seen());
  feed("InvisibleTablet");
  EXPECT_FALSE(seen());
  child.Wait(12);
  EXPECT_TRUE(seen());
}

// As random play once left it: a lollipop came back from being eaten to its place just as somebody's mouth was there,
// was eaten again as it came, and then stayed away for good, far below the room.
TEST_F(Street, FoodComingBackToItsPlaceIsNotEatenThereAgain) {
  child.Drag("LollyJar", "ReceptionDesk/Top");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Lollipop", "ReceptionDesk"));
  child.LeaveAndReturn();  // now the room's: eaten, it comes back
  child.Wait(2);
  ASSERT_EQ(room.Count("Lollipop"), 1);
  const Vec2 place = room.Position("Lollipop");
  characters::CharacterBehaviour& ben = Invite("Ben", 46, "AdultsTab");
  const auto mouth = [&] { return Vec2(ben.GetNode().FindDeep("Mouth")->Position()); };
  child.Drag("Lollipop", *ben.GetNode().FindDeep("Mouth"));
  child.Wait(1);
  ASSERT_LT(room.Position("Lollipop").y, room.Hub().Extent().min.y) << "eaten, it is away for a while";

  // Ben is held with his mouth at the lollipop's place until it comes back.
  Vec2 finger = Vec2(ben.Position()) + Vec2(0, 2);
  child.Down(0, finger);
  child.Wait(0.3F);
  for (int step = 0; step < 3; ++step) {
    finger += place - mouth();
    child.Move(0, finger);
    child.Wait(0.3F);
  }
  ASSERT_LT(glm::distance(mouth(), place), 0.3F);
  child.Wait(5);
  child.Up(0);
  child.Wait(8);
  ASSERT_EQ(room.Count("Lollipop"), 1);
  EXPECT_GT(room.Position("Lollipop").y, room.Hub().Extent().min.y);
  EXPECT_TRUE(IsInReach("Lollipop"));
}

TEST_F(Street, TheBandAidBoxBecomesOneBandAidThatIsKept) {
  child.Tap("BandAidBox");
  child.Tap("BandAidBox");
  child.Wait(1);
  EXPECT_FALSE(room.Has("BandAidBox"));
  EXPECT_EQ(room.Count("BandAid"), 1) << "a second tap while it opened made nothing";
  child.Relaunch();
  child.Wait(2);
  EXPECT_EQ(room.Count("BandAid"), 1);
  EXPECT_FALSE(room.Has("BandAidBox"));
}

TEST_F(Street, TheChangingBoothDressesWhoeverStepsInAndSendsThemOut) {
  const auto wearing = [this](std::string_view who) -> std::string {
    auto* slots = dynamic_cast<characters::WearablesData*>(room.Get<characters::CharacterBehaviour>(who).Wearables());
    const Ref<core::IOSimple> clothes = slots ? slots->bodyWearHandler.current : nullptr;
    return clothes ? std::string(clothes->Name()) : "";
  };
  child.Drag("Teddy", "ChangingBooth");
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Teddy", "ChangingBooth")) << "only people change";

  Invite("Ben", 58, "AdultsTab");
  ASSERT_NE(wearing("Ben"), "Pyjamas");
  const float booth = room.Position("ChangingBooth").x;
  child.Drag("Ben", "ChangingBooth");
  child.Wait(2);
  EXPECT_EQ(wearing("Ben"), "Pyjamas");
  EXPECT_NEAR(room.Position("Ben").x, booth - 5, 0.1F);
  EXPECT_EQ(Playing("ChangingBooth"), "idle") << "the curtain is open again";
  for (const bool relaunch : {false, true}) {
    relaunch ? child.Relaunch() : child.LeaveAndReturn();
    child.Wait(2);
    EXPECT_EQ(room.Count("Ben"), 1) << relaunch;
    EXPECT_EQ(wearing("Ben"), "Pyjamas") << relaunch;
    EXPECT_EQ(room.Count("Pyjamas"), 0) << relaunch << ": worn, and not loose as well";
  }

  // In again already changed: what the booth made is kept as many times as it is, and nothing is left inside it.
  child.Drag("Ben", "ChangingBooth");
  child.Wait(2);
  const int made = room.Count("Pyjamas");
  for (const Ref<Node>& pyjamas : room.FindAll("Pyjamas")) {
    EXPECT_FALSE(pyjamas->Parent()->IsWithin(room.Find("ChangingBooth"))) << "left in the booth";
  }
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Pyjamas"), made);
}

struct WardDrip : WithGuests {
  WardDrip() : WithGuests("Clinic_Ward") {}

  clinic::IOSalineStand& Stand() { return room.Get<clinic::IOSalineStand>("SalineStand"); }
  static float Level(const clinic::IOSalinePack& pack) { return pack.saline->LocalPosition().y; }
};

TEST_F(WardDrip, TheHungBagEmptiesOnlyWhileTheBandIsWornAndANewBagEndsTheDrain) {
  const Ref<clinic::IOSalinePack> first = Stand().Hanging();
  ASSERT_TRUE(first);
  const float full = Level(*first);
  child.Wait(5);
  EXPECT_FLOAT_EQ(Level(*first), full) << "nobody wears the band";

  Invite("Ben", 19);
  child.Drag("DripBand#2", "Ben");
  child.Wait(10);
  EXPECT_LT(Level(*first), full - 0.02F);

  // The spare bag takes the hook; the first one lands just below the stand's foot, in front of it.
  child.Drag("SalinePack#2", "SalineStand");
  child.Wait(2);
  const Ref<clinic::IOSalinePack> second = Stand().Hanging();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_NEAR(first->Bottom(), Stand().Bottom() - 0.1F, 0.05F);
  EXPECT_FALSE(first->parent);
  const float secondFull = Level(*second);
  const float drained = Level(*first);
  child.Wait(5);
  EXPECT_FLOAT_EQ(Level(*second), secondFull) << "the new bag ended the drain";
  EXPECT_FLOAT_EQ(Level(*first), drained);
}

TEST_F(WardDrip, WithoutABagTheBandAndTubeHideAndTheStandTakesOnlyBags) {
  child.Drag("SalinePack", {30, -6});
  child.Wait(1);
  EXPECT_FALSE(Stand().Hanging());
  EXPECT_FALSE(room.Find("DripBand#2", Search::All).IsActive());

  // Anything else let go over it lands at its foot.
  child.Drag("Torch", "SalineStand");
  child.Wait(2);
  EXPECT_NEAR(room.Get<core::IObject>("Torch").Bottom(), Stand().Bottom() - 0.1F, 0.05F);
  EXPECT_FALSE(Stand().Hanging());
}

TEST_F(WardDrip, TheHungBagIsThereOnceOnReturnAndAfterARelaunch) {
  for (int visit = 0; visit < 2; ++visit) {
    visit == 0 ? child.LeaveAndReturn() : child.Relaunch();
    child.Wait(2);
    EXPECT_EQ(room.Count("SalinePack"), 2);
    ASSERT_TRUE(Stand().Hanging());
    EXPECT_EQ(room.HolderOf("SalinePack"), "SalineStand");
    EXPECT_TRUE(room.Find("DripBand#2").IsActive());
  }
}

struct WardSyringe : WithGuests {
  WardSyringe() : WithGuests("Clinic_Ward") {}

  clinic::IOInjection& Syringe() { return room.Get<clinic::IOInjection>("Syringe"); }
  Node& Hand(std::string_view someone) { return *room.Find(someone).FindDeep("RightHand"); }
};

TEST_F(WardSyringe, ItFillsInItsBottleKeepsItsPlaceAndEmptiesIntoAHand) {
  EXPECT_LT(Syringe().Fill(), 0.05F);
  child.Drag("Syringe", "MedicineBottle");
  child.Wait(1);
  EXPECT_TRUE(room.IsIn("Syringe", "MedicineBottle"));
  EXPECT_NEAR(Syringe().GetNode().Angle(), -90, 0.5F);
  child.Wait(40);
  EXPECT_GT(Syringe().Fill(), 0.9F) << "filled along its barrel, though it stands on end";

  // Over a hand it leans in and empties; taken away, it stops where it is.
  Invite("Ben", 20);
  child.PickUp("Syringe");
  child.CarryTo(Hand("Ben"));
  child.Wait(3);
  EXPECT_NEAR(Syringe().GetNode().Angle(), -60, 0.5F);
  child.CarryTo({30, 2});
  child.Wait(0.5F);
  const float left = Syringe().Fill();
  EXPECT_LT(left, 0.95F);
  EXPECT_GT(left, 0.02F);
  EXPECT_NEAR(Syringe().GetNode().Angle(), -90, 0.5F);
  child.Wait(2);
  EXPECT_FLOAT_EQ(Syringe().Fill(), left);
  child.CarryTo(Hand("Ben"));
  child.Wait(20);
  EXPECT_LT(Syringe().Fill(), 0.1F);

  // The first bottle gave all it had and takes no more; in the other one the syringe is there once on return and
  // after a relaunch (how full either was is not kept).
  child.CarryTo("MedicineBottle");
  child.LetGo();
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Syringe", "MedicineBottle"));
  child.Drag("Syringe", "BlueMedicine");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Syringe", "BlueMedicine"));
  const auto colour = [this](std::string_view holder) {
    return room.Find(holder).FindDeep("Fill")->GetInChildren<Renderer>(Search::All)->color;
  };
  EXPECT_EQ(colour("Syringe"), colour("BlueMedicine")) << "it takes the colour of what it draws up";
  for (int visit = 0; visit < 2; ++visit) {
    visit == 0 ? child.LeaveAndReturn() : child.Relaunch();
    child.Wait(2);
    EXPECT_EQ(room.Count("Syringe"), 1);
    EXPECT_TRUE(room.IsIn("Syringe", "BlueMedicine"));
  }
}

TEST_F(WardSyringe, PickedOutMidwayItKeepsWhatItHas) {
  child.Drag("Syringe", "MedicineBottle");
  child.Wait(6);
  child.Drag("Syringe", {30, -6});
  const float partial = Syringe().Fill();
  EXPECT_GT(partial, 0.05F);
  EXPECT_LT(partial, 0.9F);
  child.Wait(5);
  EXPECT_FLOAT_EQ(Syringe().Fill(), partial);
}

}  // namespace
}  // namespace lumo
