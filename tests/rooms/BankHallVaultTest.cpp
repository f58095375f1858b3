#include "engine/ui/Text.h"
#include "minigames/MathsGames.h"
#include "objects/library/locks/IOSecretCode.h"
#include "objects/town_services/bank/IOKeyboard.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::BankVault_Minigame;
using minigames::MathsGame;

// The hall's vault, which leads down to the strong room: a sum opens it, or the number on the note once the note is
// turned up.
struct HallVault : WithGuests {
  HallVault() : WithGuests("Bank_Hall") {}

  BankVault_Minigame& Door() { return room.Get<BankVault_Minigame>("VaultDoor"); }
  MathsGame& Sums() { return room.Get<MathsGame>("SumGame"); }
  bool IsOut(std::string_view panel) { return room.Find(panel, Search::All).IsActiveSelf(); }
  std::string Shown(std::string_view text) { return room.Find(text, Search::All).Get<Text>()->text; }

  /// The name of an answer button that shows the answer, or that does not.
  std::string Answer(bool right) {
    for (int i = 1; i <= 5; ++i) {
      const std::string name = "SumAnswer" + std::to_string(i);
      if ((Shown(name) == std::to_string(Sums().c)) == right) return name;
    }
    return {};
  }
  void TurnNoteUp() {
    if (room.Get<library::IOSecretCode>("SecretNote").currentState == 0) Press("SecretNote", 0.5F);
  }
  void TypeNoteCode() {
    for (const char digit : std::to_string(room.Get<library::IOSecretCode>("SecretNote").code)) {
      child.Tap("Pad" + std::string(1, digit));
      child.Wait(0.1F);
    }
  }
};

TEST_F(HallVault, ASumOpensTheVaultAndItsSignLeadsDown) {
  EXPECT_FALSE(IsInReach("Trophy"));
  EXPECT_FALSE(IsOut("WayOn"));

  // With the note face down, the shut door asks a sum.
  Press("VaultDoor");
  ASSERT_TRUE(IsOut("SumGame"));
  EXPECT_FALSE(IsOut("VaultPad"));
  EXPECT_FALSE(IsOut("SumRight"));
  EXPECT_FALSE(IsOut("SumWrong"));
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(room.Find("SumAnswer" + std::to_string(i)).Get<Text>()->Fits());

  // A wrong answer is marked, and a new sum follows; answers meanwhile are not taken.
  const std::string question = Shown("SumQuestion");
  const std::string wrong = Answer(false);
  ASSERT_FALSE(wrong.empty());
  const std::string picked = Shown(wrong);
  Press(wrong, 0.2F);
  EXPECT_TRUE(IsOut("SumWrong"));
  EXPECT_EQ(Shown("SumQuestion"), question + " " + picked);
  Press(Answer(true), 0.2F);
  EXPECT_EQ(Shown("SumQuestion"), question + " " + picked);
  child.Wait(2);
  EXPECT_FALSE(IsOut("SumWrong"));
  EXPECT_FALSE(Door().isVaultOpen);

  // A right one opens the door, puts the panel away and shows the sign, and what is inside can be taken.
  Press(Answer(true), 0.2F);
  EXPECT_TRUE(IsOut("SumRight"));
  child.Wait(2);
  EXPECT_TRUE(Door().isVaultOpen);
  EXPECT_EQ(Playing("VaultDoor"), "anim1");
  EXPECT_FALSE(IsOut("SumGame"));
  EXPECT_TRUE(IsOut("WayOn"));
  child.Wait(1.2F);
  EXPECT_TRUE(IsInReach("Trophy"));
  child.Drag("Trophy", {36, -6});
  EXPECT_FALSE(room.IsIn("Trophy", "Vault"));

  child.Tap("WayOn");
  child.Wait(3);
  EXPECT_EQ(room.Name(), "Bank_Vault");
}

TEST_F(HallVault, TheNoteTurnedUpAsksForItsNumber) {
  Press("VaultDoor");
  ASSERT_TRUE(IsOut("SumGame"));
  Press("VaultDoor");
  EXPECT_FALSE(IsOut("SumGame"));

  // The next pop-up asks for the number, as the note is now turned up.
  TurnNoteUp();
  Press("VaultDoor");
  ASSERT_TRUE(IsOut("VaultPad"));
  EXPECT_FALSE(IsOut("SumGame"));
  EXPECT_EQ(Shown("PadEntry"), library::IKeypadPanel::kPlaceholder);
  TypeNoteCode();
  child.Tap("PadEnter");
  child.Wait(2.5F);
  EXPECT_TRUE(Door().isVaultOpen);
  EXPECT_FALSE(IsOut("VaultPad"));

  // Shut again: the first tap finds the panel already away, and the second brings the keypad back, taking digits.
  Press("VaultDoor");
  EXPECT_FALSE(Door().isVaultOpen);
  EXPECT_EQ(Playing("VaultDoor"), "anim0");
  Press("VaultDoor");
  EXPECT_FALSE(IsOut("VaultPad"));
  Press("VaultDoor");
  ASSERT_TRUE(IsOut("VaultPad"));
  EXPECT_EQ(Shown("PadEntry"), library::IKeypadPanel::kPlaceholder);
  Press("Pad4", 0.1F);
  EXPECT_EQ(Shown("PadEntry"), "4");
}

TEST_F(HallVault, ClosedMidwayItStaysShutAndEachOpeningStartsAfresh) {
  // Put away while a right number is being checked, the vault stays shut, and the keypad takes digits next time.
  TurnNoteUp();
  Press("VaultDoor");
  TypeNoteCode();
  child.Tap("PadEnter");
  child.Wait(0.5F);
  Press("PadClose");
  child.Wait(2);
  EXPECT_FALSE(Door().isVaultOpen);
  EXPECT_FALSE(IsOut("VaultPad"));
  Press("VaultDoor");
  EXPECT_EQ(Shown("PadEntry"), library::IKeypadPanel::kPlaceholder);
  Press("Pad7", 0.1F);
  EXPECT_EQ(Shown("PadEntry"), "7");
  Press("PadClose");

  // The same for a sum put away while a right answer is judged.
  TurnNoteUp();
  Press("SecretNote", 0.5F);
  ASSERT_EQ(room.Get<library::IOSecretCode>("SecretNote").currentState, 0);
  Press("VaultDoor");
  Press(Answer(true), 0.5F);
  Press("SumClose", 3);
  EXPECT_FALSE(Door().isVaultOpen);

  // Left and come back to, or after a relaunch, the door is shut and the panels are away. The vault keeps where its
  // fixed parts stand, and no key or answer of a panel.
  child.LeaveAndReturn();
  EXPECT_FALSE(Door().isVaultOpen);
  EXPECT_FALSE(IsOut("SumGame"));
  EXPECT_FALSE(IsOut("VaultPad"));
  EXPECT_FALSE(IsInReach("Trophy"));
  ReturnWithEditedFile(game, [](Json& file) {
    const std::string text = file.Dump();
    for (const char* piece : {"SumAnswer1", "SumAnswer5", "Pad1", "PadEnter", "PadClose", "SumRight"}) {
      EXPECT_EQ(text.find(fmt::format("\"{}\"", piece)), std::string::npos) << piece;
    }
  });
  child.Wait(2);

  const int things = static_cast<int>(room.Touchables().size());
  for (int time = 0; time < 20; ++time) {
    Press("VaultDoor");
    ASSERT_TRUE(IsOut("SumGame"));
    ASSERT_FALSE(Sums().isChecking);
    ASSERT_FALSE(IsOut("SumRight"));
    const std::string question = Shown("SumQuestion");
    Press(Answer(false), 0.1F);
    ASSERT_TRUE(IsOut("SumWrong")) << time;
    ASSERT_NE(Shown("SumQuestion"), question);
    Press("SumClose");
    ASSERT_FALSE(IsOut("SumGame"));
  }
  TurnNoteUp();
  for (int time = 0; time < 20; ++time) {
    Press("VaultDoor");
    ASSERT_TRUE(IsOut("VaultPad"));
    ASSERT_EQ(Shown("PadEntry"), library::IKeypadPanel::kPlaceholder);
    Press("Pad3", 0.1F);
    ASSERT_EQ(Shown("PadEntry"), "3") << time;
    Press("PadClose");
    ASSERT_FALSE(IsOut("VaultPad"));
  }
  EXPECT_EQ(static_cast<int>(room.Touchables().size()), things);
  Press("VaultDoor");
  TypeNoteCode();
  child.Tap("PadEnter");
  child.Wait(2.5F);
  EXPECT_TRUE(Door().isVaultOpen);
}

}  // namespace
}  // namespace lumo
