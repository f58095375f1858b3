#include <cmath>

#include "engine/ui/Text.h"
#include "minigames/CodeRoller.h"
#include "objects/town_services/bank/IOBigLocker.h"
#include "objects/town_services/bank/IOBigVault.h"
#include "objects/town_services/bank/IOLocker.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::IORollingGame;
using services::IOBigLocker;
using services::IOBigVault;
using services::IOLocker;

struct BankVault : WithGuests {
  BankVault() : WithGuests("Bank_Vault") {}

  void Press(const std::string& name) {
    child.Tap(name);
    child.Wait(1.5F);
  }
  bool IsOpen(std::string_view locker) { return room.Get<IOLocker>(locker).currentState == 1; }
  bool IsCabinetOpen() { return room.Get<IOBigLocker>("CabinetDoor").states == 1; }
  void PutKey(const std::string& key, const std::string& hole) {
    child.Drag(key, hole);
    child.Wait(1.5F);
  }

  // The code game
  Node& Panel() { return room.Find("CodePanel", Search::All); }
  IORollingGame& Game() { return *Panel().Get<IORollingGame>(); }
  std::string Display() { return Panel().FindDeep("Display")->Get<Text>()->text; }
  std::string Digit() { return Panel().FindDeep("Digit")->Get<Text>()->text; }
  bool IsGameOut() { return Panel().IsActiveSelf(); }
  void Type(std::string_view digits) {
    for (const char digit : digits) {
      child.Tap("Roll" + std::string(1, digit));
      child.Wait(0.1F);
    }
  }
  /// Pops up the game and types the code on the plaque.
  void OpenVault() {
    child.Tap("VaultDoor");
    child.Wait(1);
    Type(room.Get<Text>("PlaqueCode").text);
    child.Tap("Check");
    child.Wait(3.2F);
  }
  /// Turns the dial by a finger on its rim, counter-clockwise by so many degrees.
  void TurnDial(float degrees) {
    const Vec3 centre = room.Find("Dial").Position();
    const auto rim = [&](float angle) {
      const float radians = angle * 0.0174533F;
      return Vec2(centre.x - (1.2F * std::sin(radians)), centre.y + (1.2F * std::cos(radians)));
    };
    child.Down(0, rim(0));
    for (int step = 1; step <= 10; ++step) child.Move(0, rim(degrees * static_cast<float>(step) / 10));
    child.Up(0);
    child.Wait(0.1F);
  }
};

TEST_F(BankVault, TheVaultDoorGatesItsShelves) {
  auto& door = room.Get<IOBigVault>("VaultDoor");
  EXPECT_FALSE(IsInReach("BlueKey"));
  OpenVault();
  EXPECT_TRUE(door.isOpen);
  EXPECT_EQ(Playing("VaultDoor"), "anim1");
  EXPECT_TRUE(IsInReach("BlueKey"));

  // Whatever is put inside is shut away with it, and is there once after leaving and after a relaunch.
  child.Drag("Briefcase", "Lower");
  EXPECT_TRUE(room.IsIn("Briefcase", "Lower"));
  Press("VaultDoor");
  EXPECT_FALSE(door.isOpen);
  EXPECT_FALSE(IsInReach("Briefcase"));
  child.LeaveAndReturn();
  child.Relaunch();
  child.Wait(2);
  EXPECT_EQ(room.Count("Briefcase"), 1);
  EXPECT_TRUE(room.IsIn("Briefcase", "Lower"));
  EXPECT_FALSE(IsInReach("Briefcase"));
  OpenVault();
  EXPECT_TRUE(IsInReach("Briefcase"));
}

TEST_F(BankVault, TheCodeOnThePlaqueOpensTheVault) {
  auto& door = room.Get<IOBigVault>("VaultDoor");
  EXPECT_EQ(room.Get<Text>("PlaqueCode").text, Game().secretCode);
  EXPECT_FALSE(IsGameOut());

  // A tap on the shut door brings out the game, and leaves the door shut.
  Press("VaultDoor");
  EXPECT_TRUE(IsGameOut());
  EXPECT_FALSE(door.isOpen);
  EXPECT_EQ(Display(), "");

  // A wrong code, or one too short, is cleared after a pause in which nothing is entered.
  for (const std::string_view code : {"1234", "825"}) {
    Type(code);
    EXPECT_EQ(Display(), code);
    child.Tap("Check");
    child.Wait(0.2F);
    EXPECT_EQ(Display(), "Wrong Code ");
    Type("7");
    EXPECT_EQ(Display(), "Wrong Code ");
    child.Wait(2);
    EXPECT_EQ(Display(), "");
    EXPECT_FALSE(door.isOpen);
  }

  // The dial turned by hand to the 8, between two digits, and back to the 1.
  TurnDial(45);
  EXPECT_EQ(Digit(), "8");
  TurnDial(30);
  EXPECT_EQ(Digit(), "8");
  child.Tap("Select");
  child.Wait(0.1F);
  EXPECT_EQ(Display(), "8");

  // The digits around the dial turn it to themselves.
  Type("2");
  child.Wait(2);
  EXPECT_NEAR(std::fmod(room.Find("Dial").Angle() + 360, 360.0F), 315, 4);
  Type("51");
  child.Tap("Check");
  child.Wait(0.2F);
  EXPECT_EQ(Display(), "Opening... ");
  EXPECT_FALSE(door.isOpen);
  child.Wait(2);
  EXPECT_TRUE(door.isOpen);
  EXPECT_FALSE(IsGameOut());
  child.Wait(1);
  EXPECT_TRUE(IsInReach("BlueKey"));
  child.Drag("BlueKey", {14, -6});
  EXPECT_FALSE(room.IsIn("BlueKey", "Lower"));

  // Shut again, it asks for the code again, and the game starts afresh.
  Press("VaultDoor");
  EXPECT_FALSE(door.isOpen);
  Press("VaultDoor");
  EXPECT_TRUE(IsGameOut());
  EXPECT_EQ(Display(), "");
  EXPECT_EQ(Digit(), "1");
}

TEST_F(BankVault, TheCodeGameClosedMidwayLeavesTheVaultShut) {
  auto& door = room.Get<IOBigVault>("VaultDoor");
  // Put away while it opens, the vault stays shut.
  OpenVault();
  Press("VaultDoor");
  Press("VaultDoor");
  Type(room.Get<Text>("PlaqueCode").text);
  child.Tap("Check");
  child.Wait(0.5F);
  child.Tap("Close");
  child.Wait(3);
  EXPECT_FALSE(IsGameOut());
  EXPECT_FALSE(door.isOpen);

  // A tap on the door while the game is out puts it away too.
  Press("VaultDoor");
  Type("82");
  Press("VaultDoor");
  EXPECT_FALSE(IsGameOut());

  // The room comes back with the door shut and the game put away, and the game starts afresh each time.
  child.LeaveAndReturn();
  EXPECT_FALSE(IsGameOut());
  EXPECT_FALSE(room.Get<IOBigVault>("VaultDoor").isOpen);
  child.Relaunch();
  child.Wait(2);
  const int things = static_cast<int>(room.Touchables().size());
  for (int time = 0; time < 20; ++time) {
    Press("VaultDoor");
    ASSERT_TRUE(IsGameOut());
    ASSERT_EQ(Display(), "");
    Type("3");
    ASSERT_EQ(Display(), "3");
    child.Tap("Close");
    child.Wait(1);
    ASSERT_FALSE(IsGameOut());
  }
  EXPECT_EQ(static_cast<int>(room.Touchables().size()), things);
  OpenVault();
  EXPECT_TRUE(room.Get<IOBigVault>("VaultDoor").isOpen);
}

TEST_F(BankVault, TheCabinetOpensOnlyWithEachKeyInItsOwnHole) {
  Press("CabinetDoor");
  EXPECT_FALSE(IsCabinetOpen());  // its holes are empty

  OpenVault();
  PutKey("RedKey", "Hole1");
  PutKey("BlueKey", "Hole3");  // the wrong way round
  PutKey("YellowKey", "Hole2");
  EXPECT_FALSE(IsCabinetOpen());
  EXPECT_TRUE(room.IsIn("RedKey", "Hole1"));

  // A hole takes one key at a time.
  child.Drag("YellowKey", "Hole1");
  EXPECT_TRUE(room.IsIn("RedKey", "Hole1"));
  EXPECT_FALSE(room.IsIn("YellowKey", "Hole1"));

  child.Drag("BlueKey", {22, -6});
  child.Drag("YellowKey", {23.5F, -6});
  PutKey("YellowKey", "Hole3");
  EXPECT_FALSE(IsCabinetOpen());
  PutKey("BlueKey", "Hole2");
  EXPECT_TRUE(IsCabinetOpen());
  EXPECT_FALSE(room.Has("Hole1"));
  EXPECT_TRUE(IsInReach("Trophy"));

  // Shut, it shows its holes again a second later, still holding their keys, and opens again at a tap.
  Press("CabinetDoor");
  EXPECT_FALSE(IsCabinetOpen());
  EXPECT_TRUE(room.IsIn("RedKey", "Hole1"));
  EXPECT_FALSE(IsInReach("Trophy"));

  // The keys stay in their holes after leaving.
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("RedKey"), 1);
  EXPECT_TRUE(room.IsIn("RedKey", "Hole1"));
  EXPECT_TRUE(room.IsIn("BlueKey", "Hole2"));
  Press("CabinetDoor");
  EXPECT_TRUE(IsCabinetOpen());

  // And while it is open, hidden with their holes.
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("BlueKey"), 1);
  EXPECT_TRUE(room.IsIn("BlueKey", "Hole2"));
}

TEST_F(BankVault, ALockerKeyOpensASmallLockerAndComesBackOut) {
  // Any locker key opens any locker it is dropped on.
  child.Drag("VioletLockerKey", "Locker1");
  child.Wait(0.7F);
  EXPECT_TRUE(IsOpen("Locker1"));
  EXPECT_FALSE(room.Has("VioletLockerKey"));
  Press("Locker1");  // already open: it gives back the key and shuts

  // A closed locker ignores a tap.
  Press("Locker2");
  EXPECT_FALSE(IsOpen("Locker2"));

  // The key inside is kept, hidden, when the child leaves and comes back.
  child.Drag("GreenLockerKey", "Locker2");
  child.Wait(1);
  EXPECT_TRUE(IsOpen("Locker2"));
  child.LeaveAndReturn();
  child.Relaunch();
  child.Wait(2);
  EXPECT_TRUE(IsOpen("Locker2"));
  EXPECT_FALSE(room.Has("GreenLockerKey"));
  Press("Locker2");
  EXPECT_FALSE(IsOpen("Locker2"));
  ASSERT_TRUE(room.Has("GreenLockerKey"));
  EXPECT_TRUE(IsInReach("GreenLockerKey"));
  EXPECT_FALSE(room.IsIn("GreenLockerKey", "Locker2"));
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("GreenLockerKey"), 1);
}

TEST_F(BankVault, AKeyTakenBackBeforeTheLockerOpensStaysInPlay) {
  child.PickUp("RedLockerKey");
  child.CarryTo("Locker3");
  child.Up(0);
  child.PickUp("RedLockerKey");
  child.CarryTo(Vec2(36, -6));
  child.LetGo();
  child.Wait(1);
  EXPECT_TRUE(IsOpen("Locker3"));  // the door opens all the same
  EXPECT_TRUE(room.Has("RedLockerKey"));
  EXPECT_TRUE(IsInReach("RedLockerKey"));
  Press("Locker3");
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("RedLockerKey"), 1);
}

}  // namespace
}  // namespace lumo
