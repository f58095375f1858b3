#include "objects/town_services/bank/IOBigLocker.h"
#include "objects/town_services/bank/IOBigVault.h"
#include "objects/town_services/bank/IOLocker.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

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
};

TEST_F(BankVault, TheVaultDoorGatesItsShelves) {
  auto& door = room.Get<IOBigVault>("VaultDoor");
  EXPECT_FALSE(IsInReach("BlueKey"));
  Press("VaultDoor");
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
  Press("VaultDoor");
  EXPECT_TRUE(IsInReach("Briefcase"));
}

TEST_F(BankVault, TheCabinetOpensOnlyWithEachKeyInItsOwnHole) {
  Press("CabinetDoor");
  EXPECT_FALSE(IsCabinetOpen());  // its holes are empty

  Press("VaultDoor");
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
