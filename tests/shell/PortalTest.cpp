/*
 * Plays the teleporter and the lift with a child's gestures and checks in which room, on which
 * holder and at what scale characters and cargo end up, also after rooms are opened again.
 * PortalTest supplies the steps both fixtures need: bringing a character out of the drawer and
 * waiting out a journey. Teleporter and Lift write their own rows into the scene tables before
 * they open their first room, because the destinations come from there. Characters on their way
 * are listed under the portal's tab, so Travellers() must be back at 0 once they have come out.
 */
#include "characters/PaletteObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Define.h"
#include "palette/ISystemTab.h"
#include "palette/PaletteTest.h"
#include "shell/GameManager_2.h"
#include "shell/GameSceneDataScriptable.h"
#include "shell/SceneBuilder.h"
#include "shell/portals/IOLift.h"
#include "shell/portals/TelePorter.h"
#include "shell/storage/StorageManager.h"

namespace lumo::shell {

// Plays both the bed and the wheelchair: the Lift fixture sets kind on a template, and Init turns
// it into the id, so kind must be set before Init runs.
class TestCargo : public core::IObject, public LiftCargo {
  LUMO_COMPONENT(TestCargo, core::IObject, kind)

 public:
  void Init() override {
    id = kind;
    onReleaseFilter.AddInteractors({core::ID::PORTAL, core::ID::GROUND});
  }
  // Both results are dereferenced unchecked, so a cargo template needs a child named Berth that
  // carries an IEntity.
  IEntity& Berth() const override { return *GetNode().Find("Berth")->Get<IEntity>(); }

  int kind = 0;
};

LUMO_DEFINE(TestCargo);

namespace {

using palette::ISystemTab;

class PortalTest : public palette::PaletteTest {
 protected:
  PortalTest() : PaletteTest("HomeScreen") {}

  static GameSceneDataScriptable& Tables() { return GameManager_2::Instance().GameSceneData(); }
  static int Travellers() { return ISystemTab::GetSystemTab(ISystemTab::kPortal)->characters.Size(); }

  /// Stands one of the cast on the floor, as if pulled out of the drawer.
  characters::PaletteObject& Bring(const std::string& name, float x) {
    characters::PaletteObject& character = *Drawer().database.GetCharacterByGuid("characters/" + name);
    character.GetNode().SetParent(room.Hub().GetNode());
    character.SetISystem(room.Hub());
    character.GetNode().SetActive(true);
    character.SetPosition({x, -7, 0});
    // The release comes after parent, system and position are set, because it acts on the
    // character where it then stands.
    character.OnReleased();
    Drawer().Adopt(character);
    child.Wait(1);
    return character;
  }

  void WaitForArrival() {
    // The departure begins some time after the drop. Without this wait, WaitForScene could find
    // nothing loading yet and return in the old room. The last wait gives the travellers time to
    // come out.
    game.WaitUntil(SceneBuilder::IsSceneLoading, "the departure", 5);
    game.WaitForScene();
    child.Wait(4);
  }
};

class Teleporter : public PortalTest {
 protected:
  Teleporter() {
    // From NearGate the one other gate is FarGate, so the random choice has a single outcome that
    // a test can name. NotBuilt and the Spa without rooms are entries that must not be chosen.
    Tables().scenesData = {{IslandNames::Beach, "", "", {{"NearGate"}}},
                           {IslandNames::Bank, "", "", {{"FarGate"}, {"NotBuilt"}}},
                           {IslandNames::Spa, "", "", {}}};
    GameManager_2::LoadScene("NearGate", SceneConfigHelper::ForRoom(IslandNames::Beach, "NearGate"));
    game.WaitForScene();
  }

  void Send(const std::string& name) {
    child.Drag(name, "Teleporter");
    WaitForArrival();
  }
};

TEST_F(Teleporter, TakesACharacterToAnotherIslandWhereItStays) {
  Press("DrawerButton");
  Send("Tom");
  ASSERT_EQ(room.Name(), "FarGate");
  EXPECT_FLOAT_EQ(room.Hub().Camera->orthographicSize, 7.68F);
  EXPECT_TRUE(room.Hub().IsInsideCamera(room.Position("Tom")));
  EXPECT_EQ(room.Find("Tom").LocalScale(), Vec3(1));
  EXPECT_NEAR(room.Position("Tom").x, 34, 0.6F);
  EXPECT_EQ(room.HolderOf("Tom"), "");
  EXPECT_EQ(Travellers(), 0);

  // Opening both rooms again shows what was kept: Tom is gone from the one he left and stands in
  // the other.
  game.Open("NearGate");
  EXPECT_THAT(Standing(), testing::IsEmpty());
  game.Open("FarGate");
  EXPECT_EQ(Standing(), Names{"Tom"});
}

TEST_F(Teleporter, AvoidsTheIslandItLastLeftWhileThereIsAnother) {
  Bring("Finn", 4);
  Send("Finn");
  // FarGate is where Finn is and NearGate is what he last left, but there is no third gate yet, so
  // he goes back to it.
  Send("Finn");
  EXPECT_EQ(room.Name(), "NearGate");

  // With three gates the one last left is passed over: from NearGate, having left FarGate, he goes
  // to ThirdGate, and from there, having left NearGate, to FarGate.
  Tables().scenesData[2].sceneName = {{"ThirdGate"}};
  Send("Finn");
  EXPECT_EQ(room.Name(), "ThirdGate");
  Send("Finn");
  EXPECT_EQ(room.Name(), "FarGate");

  // Now the room he stands in is the single one listed, and the journey ends where it began
  // without losing him.
  Tables().scenesData = {Tables().scenesData[1]};
  Send("Finn");
  EXPECT_EQ(room.Name(), "FarGate");
  EXPECT_TRUE(room.Has("Finn"));
}

TEST_F(Teleporter, ClosesOutOfViewAndRefusesWhileItOpensAgain) {
  Bring("Finn", 6);
  const TelePorter& gate = room.Get<TelePorter>("Teleporter");
  EXPECT_TRUE(gate.IsOpen());
  child.ScrollTo(40);
  child.Wait(3);
  EXPECT_FALSE(gate.IsOpen());
  // The drag brings the gate into view again, but it needs time to open. Until then it does not
  // take Finn.
  child.Drag("Finn", "Teleporter");
  EXPECT_EQ(room.HolderOf("Finn"), "");
  child.Wait(3);
  EXPECT_TRUE(gate.IsOpen());
}

TEST_F(Teleporter, BringsOutEveryoneWhoWasOnTheWay) {
  // Dropping a character on the gate starts the journey at once, so the two are put under it
  // directly and the departure is called by hand.
  for (const char* name : {"Finn", "Mia"}) Bring(name, 4).SetParent(room.Get<TelePorter>("Teleporter"));
  room.Get<TelePorter>("Teleporter").OpenRandomScene();
  WaitForArrival();
  EXPECT_TRUE(room.Has("Finn") && room.Has("Mia"));
  EXPECT_EQ(Travellers(), 0);
}

TEST_F(Teleporter, BackWhileItSwallowsLeavesTheCharacterWholeInTheRoom) {
  Bring("Finn", 4);
  child.Drag("Finn", "Teleporter");
  child.Back();
  game.WaitForScene();
  EXPECT_EQ(room.Name(), "HomeScreen");
  game.Open("NearGate");
  ASSERT_TRUE(room.Has("Finn"));
  // The wait gives the gate time to carry on with Finn if it still held him. The room and the full
  // scale show that it does not.
  child.Wait(3);
  EXPECT_EQ(room.Name(), "NearGate");
  EXPECT_EQ(room.Find("Finn").LocalScale(), Vec3(1));
}

TEST_F(Teleporter, ATravellerCaughtArrivingByARelaunchIsSavedInOneRoomOnly) {
  Bring("Finn", 4);
  child.Drag("Finn", "Teleporter");
  // Placed in the new room, but the room is not yet done loading.
  game.WaitUntil(
      [this] {
        // All three must hold to hit the moment: still loading, already in the new room, and with
        // a character placed there.
        return SceneBuilder::IsSceneLoading() && room.Name() == "FarGate" &&
               !room.Hub().gameplay.paletteObjects.empty();
      },
      "the arrival", 10);
  child.Relaunch();

  // The file is read directly, as an opened room shows just its own characters. Two names in
  // savedIn would mean a doubled Finn, none a lost one.
  const Json tabs = Json::Parse(StorageManager::ReadNow(ISystemTab::SYSTEM_TABS_FILE, "{}")).value_or(Json());
  std::vector<std::string> savedIn;
  for (const auto& [scene, tab] : tabs.Members()) {
    if (tab["characters"].Has("characters/Finn")) savedIn.push_back(scene);
  }
  EXPECT_EQ(savedIn, std::vector<std::string>{"FarGate"});

  game.Open("FarGate");
  ASSERT_TRUE(room.Has("Finn"));
  EXPECT_EQ(room.Find("Finn").LocalScale(), Vec3(1));
}

class Lift : public PortalTest {
 protected:
  Lift() {
    Tables().scenesData[IOLift::kIslandPosition].sceneName = {{"GroundFloor"}, {"UpperFloor"}};
    for (const auto& [guid, kind] :
         {std::pair("tests/Gurney", core::ID::HOSPITALBED), {"tests/RollingChair", core::ID::WHEELCHAIR}}) {
      // The component goes onto the template before the room opens, so that objects spawned from
      // it later carry it.
      TestCargo& cargo = FindTemplate(guid)->Add<TestCargo>();
      cargo.kind = kind;
      cargo.templateGuid = guid;
    }
    game.Open("GroundFloor");
  }

  IOLift& Cabin() const { return room.Get<IOLift>("Lift"); }

  /// Offers it to the lift from inside its doorway.
  bool Put(core::IObject& object) {
    // The cabin's answer is returned, so a test can tell a refusal from a missed drop.
    object.SetPosition(Cabin().Position() + Vec3(0, 3, 0));
    return object.SettleOn(Cabin());
  }
  core::IObject& Make(const std::string& guid) const { return *room.Spawn(guid, {4, -6}).Get<core::IObject>(); }
};

TEST_F(Lift, CarriesItsRidersToTheOtherFloorAndClosesBehindTheLast) {
  Bring("Finn", 4);
  Bring("Mia", 7);
  child.Drag("Finn", {14, -4});
  EXPECT_EQ(room.HolderOf("Finn"), "");

  // The first tap on the button opens the closed lift, which had refused Finn above, and the
  // second sends it off.
  child.Tap("WardButton");
  child.Drag("Finn", {11.2F, -4});
  child.Drag("Mia", {15, -4});
  // Finn was dropped at 11.2 but stands at 11.8: the cabin moves a rider in from its edge.
  EXPECT_NEAR(room.Position("Finn").x, 11.8F, 0.05F);
  child.Tap("WardButton");
  WaitForArrival();
  ASSERT_EQ(room.Name(), "UpperFloor");
  EXPECT_TRUE(Cabin().IsOpen());
  EXPECT_TRUE(room.Hub().IsInsideCamera(Cabin().Position()));
  EXPECT_EQ(Travellers(), 0);

  child.Drag("Finn", {20, -6});
  EXPECT_TRUE(Cabin().IsOpen());
  child.Drag("Mia", {23, -6});
  EXPECT_FALSE(Cabin().IsOpen());
  child.LeaveAndReturn();
  EXPECT_THAT(Standing(), testing::UnorderedElementsAre("Finn", "Mia"));
  game.Open("GroundFloor");
  EXPECT_THAT(Standing(), testing::IsEmpty());
}

TEST_F(Lift, HoldsFiveRidersABedAndTwoWheelchairs) {
  child.Tap("Lift");
  for (const char* name : {"Finn", "Mia", "Bo", "Tia", "Dot"}) Put(Bring(name, 4));
  EXPECT_FALSE(Put(Bring("Eli", 4)));
  // The limits are counted apart: with five riders inside, a bed and two wheelchairs still fit. A
  // second bed, a third wheelchair and a kite, which is no cargo, do not.
  for (const auto& [guid, fits] : {std::pair("tests/Gurney", true),
                                   {"tests/Gurney", false},
                                   {"tests/RollingChair", true},
                                   {"tests/RollingChair", true},
                                   {"tests/RollingChair", false},
                                   {"screens/GiftKite", false}}) {
    core::IObject& object = Make(guid);
    EXPECT_EQ(Put(object), fits) << guid;
    // A refused object must not stay attached to the cabin either, or it would ride along all the
    // same.
    EXPECT_EQ(object.parent == &Cabin(), fits) << guid;
  }
}

TEST_F(Lift, PatientsArriveLyingAndSitting) {
  child.Tap("EntranceButton");
  for (const auto& [guid, name] : {std::pair("tests/Gurney", "Finn"), {"tests/RollingChair", "Mia"}}) {
    core::IObject& cargo = Make(guid);
    ASSERT_TRUE(Put(cargo));
    // The patient settles on the berth of cargo already in the lift, so the journey has to carry a
    // holder within a holder.
    ASSERT_TRUE(Bring(name, 4).SettleOn(cargo.As<LiftCargo>()->Berth()));
  }
  child.Tap("WardButton");
  WaitForArrival();
  EXPECT_TRUE(room.IsIn("Finn", "Lift/Gurney"));
  EXPECT_TRUE(room.IsIn("Mia", "Lift/RollingChair"));
  EXPECT_EQ(room.Get<characters::PaletteObject>("Finn").GetSceneStateData()["CharacterState"]["name"], "Sleep");
  EXPECT_EQ(Travellers(), 0);
}

// The first half leaves the bed in the lift without a ride, the second takes it upstairs and out.
// A count of 2 would be a copy, and 0 upstairs a loss.
TEST_F(Lift, ABedIsOnExactlyOneFloorWhetherItRidesOrIsLeftInside) {
  child.Tap("Lift");
  Make("tests/Gurney");
  child.Drag("Gurney", {13, -2});
  ASSERT_EQ(room.HolderOf("Gurney"), "Lift");
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Gurney"), 1);

  child.Tap("Lift");
  child.Tap("WardButton");
  WaitForArrival();
  child.Drag("Gurney", {22, -6});
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Gurney"), 1);
  game.Open("GroundFloor");
  EXPECT_EQ(room.Count("Gurney"), 0);
}

TEST_F(Lift, OpensAgainWhenThereIsNoSuchFloor) {
  child.Tap("Lift");
  // The name is given directly, since it is neither of the two floors. That a single tap on
  // WardButton then departs shows that the doors had opened again, as a closed lift would need
  // two.
  Cabin().OnButtonTap("NearGate");
  child.Wait(3);
  EXPECT_EQ(room.Name(), "GroundFloor");
  child.Tap("WardButton");
  WaitForArrival();
  EXPECT_EQ(room.Name(), "UpperFloor");
}

}  // namespace
}  // namespace lumo::shell
