#include "engine/ui/Text.h"
#include "minigames/MathsGames.h"
#include "objects/library/locks/IOSecretCode.h"
#include "objects/town_services/bank/IOKeyboard.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::Restaurant_MirrorFeature;

// The mirror on the restaurant's wall opens to the number on the note beside the menu board.
struct DiningMirror : WithGuests {
  DiningMirror() : WithGuests("Restaurant_Dining") {}

  Restaurant_MirrorFeature& Mirror() { return room.Get<Restaurant_MirrorFeature>("MirrorDoor"); }
  bool IsPadOut() { return room.Find("MirrorPad", Search::All).IsActiveSelf(); }
  std::string Entry() { return room.Find("PadEntry", Search::All).Get<Text>()->text; }
  void Type(const std::string& digits) {
    for (const char digit : digits) Press("Pad" + std::string(1, digit), 0.1F);
  }
  std::string NoteCode() { return std::to_string(room.Get<library::IOSecretCode>("SecretNote").code); }
};

TEST_F(DiningMirror, TheNumberOnTheNoteSwingsItOpenOnItsTreats) {
  EXPECT_FALSE(IsInReach("Diamond"));
  // Whether the note is turned up or not, the mirror asks for a number.
  Press("MirrorDoor");
  ASSERT_TRUE(IsPadOut());
  EXPECT_EQ(Entry(), library::IKeypadPanel::kPlaceholder);

  // A wrong number is refused and cleared.
  Type("12");
  Press("PadEnter", 2.2F);
  EXPECT_FALSE(Mirror().isVaultOpen);
  EXPECT_EQ(Entry(), "");

  Press("SecretNote", 0.5F);
  Type(NoteCode());
  Press("PadEnter", 2.2F);
  EXPECT_TRUE(Mirror().isVaultOpen);
  EXPECT_EQ(Playing("MirrorDoor"), "anim1");
  EXPECT_FALSE(IsPadOut());
  child.Wait(1);
  EXPECT_TRUE(IsInReach("Diamond"));
  child.Drag("Diamond", {92, -6});
  EXPECT_FALSE(room.IsIn("Diamond", "SecretMirror"));

  // Shut again, it leaves the treat that is still inside out of reach, and the one taken out where it was put.
  Press("MirrorDoor");
  EXPECT_FALSE(Mirror().isVaultOpen);
  EXPECT_FALSE(IsInReach("Trophy"));
  child.LeaveAndReturn();
  child.Wait(1);
  EXPECT_FALSE(Mirror().isVaultOpen);
  EXPECT_FALSE(IsPadOut());
  EXPECT_FALSE(IsInReach("Trophy"));
  EXPECT_EQ(room.Count("Diamond"), 1);
  EXPECT_FALSE(room.IsIn("Diamond", "SecretMirror"));
}

TEST_F(DiningMirror, PutAwayMidwayItStaysShutAndEachOpeningTakesDigits) {
  Press("SecretNote", 0.5F);
  Press("MirrorDoor");
  Type(NoteCode());
  child.Tap("PadEnter");
  child.Wait(0.5F);
  Press("PadClose", 2.5F);
  EXPECT_FALSE(Mirror().isVaultOpen);
  EXPECT_FALSE(IsPadOut());

  // A tap on the mirror while the keypad is out puts it away too.
  Press("MirrorDoor");
  Press("MirrorDoor");
  EXPECT_FALSE(IsPadOut());

  const int things = static_cast<int>(room.Touchables().size());
  for (int time = 0; time < 20; ++time) {
    Press("MirrorDoor");
    ASSERT_TRUE(IsPadOut());
    ASSERT_EQ(Entry(), library::IKeypadPanel::kPlaceholder);
    Type("5");
    ASSERT_EQ(Entry(), "5") << time;
    Press("PadClose");
    ASSERT_FALSE(IsPadOut());
  }
  EXPECT_EQ(static_cast<int>(room.Touchables().size()), things);

  // After a win and a close, one tap finds the keypad away already, and the next brings it back.
  Press("MirrorDoor");
  Type(NoteCode());
  Press("PadEnter", 2.2F);
  ASSERT_TRUE(Mirror().isVaultOpen);
  Press("MirrorDoor");
  Press("MirrorDoor");
  EXPECT_FALSE(IsPadOut());
  Press("MirrorDoor");
  EXPECT_TRUE(IsPadOut());
  Type("9");
  EXPECT_EQ(Entry(), "9");
}

}  // namespace
}  // namespace lumo
