// The imaging floor's body scanner: somebody lying on its bed goes in, and the screen comes down with seven spots to
// hold away.

#include <array>

#include "core/entities/IEBed.h"
#include "minigames/Examination.h"
#include "minigames/Scan.h"
#include "platform/dialogs/LovingTheGame.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::MiniGame_MRI;
using minigames::MRISectionTumor;

constexpr std::array kTumours = {"Tumour1", "Tumour2", "Tumour3", "Tumour4", "Tumour5", "Tumour6", "Tumour7"};

struct Scanner : WithGuests {
  Scanner() : WithGuests("Clinic_Imaging") {}

  MiniGame_MRI& Screen() { return room.Get<MiniGame_MRI>("ScanPanel"); }
  MRISectionTumor& Tumour(const char* name) { return room.Get<MRISectionTumor>(name); }
  float Height() { return room.Position("ScanPanel").y; }
  bool IsDown() { return std::abs(Height() - Screen().Shown().y) < 0.01F; }
  bool IsUp() { return std::abs(Height() - (Screen().Shown().y + MiniGame_MRI::kHeight)) < 0.01F; }
  bool Lying() { return room.Get<core::IEBed>("MriBed").IsCharacterPresent(); }
  bool AllThere() {
    return std::ranges::all_of(kTumours, [this](const char* name) { return Tumour(name).value == 1; });
  }
  // How many things a finger can reach outside the scanner.
  int Beyond() {
    return static_cast<int>(std::ranges::count_if(room.Touchables(), [&](const Ref<core::IObject>& object) {
      return !object->GetNode().IsWithin(room.Find("MriScanner"));
    }));
  }
  void Hold(const char* name, float seconds) {
    child.PickUp(name);  // down for a little under half a second
    child.Wait(seconds - 0.45F);
    child.LetGo();
  }
  void LieDown() {
    child.Drag("Ben", "MriBed");
    child.Wait(2.5F);
  }
  void GetUp() {
    child.Drag("Ben", {room.Position("MriScanner").x - 6, -6});
    child.Wait(2.5F);
  }
};

TEST_F(Scanner, SevenSpotsHeldAwayFinishTheScanAndTheBedComesOut) {
  Invite("Ben", room.Position("MriScanner").x - 6);
  EXPECT_TRUE(IsUp()) << "out of view above the room";
  const int hums = room.TimesHeard("scanner in");
  child.Drag("Ben", "MriBed");
  ASSERT_TRUE(Lying());
  EXPECT_EQ(Playing("MriScanner"), "Body Scanner_Character In");
  EXPECT_EQ(room.TimesHeard("scanner in"), hums + 1);
  child.Wait(2.5F);
  ASSERT_TRUE(IsDown());
  ASSERT_TRUE(AllThere());

  // Let go after a second it is half gone, and the next press goes on from there.
  const int presses = room.TimesHeard("scan press");
  Hold("Tumour1", 1);
  EXPECT_NEAR(Tumour("Tumour1").value, 0.5F, 0.11F);
  EXPECT_EQ(Screen().Count(), 0);
  Hold("Tumour1", 1.1F);
  EXPECT_EQ(Tumour("Tumour1").value, 0);
  EXPECT_EQ(room.TimesHeard("scan press"), presses + 2);
  EXPECT_EQ(room.TimesHeard("scan clear"), 1);
  EXPECT_EQ(Screen().Count(), 1);
  Hold("Tumour1", 1);
  EXPECT_EQ(Screen().Count(), 1) << "a spot gone stays gone";

  const int outs = room.TimesHeard("scanner out");
  for (const char* name : kTumours) {
    if (Tumour(name).value == 0) continue;
    Hold(name, 2.2F);
    EXPECT_EQ(Tumour(name).value, 0) << name;
    if (Screen().Count() < 7) EXPECT_TRUE(IsDown()) << "the screen stays while a spot is left";
  }
  EXPECT_EQ(Screen().Count(), 7);
  EXPECT_EQ(Playing("MriScanner"), "Body Scanner_Character Out") << "half a second after the last";
  EXPECT_EQ(room.TimesHeard("scanner out"), outs + 1);
  child.Wait(2);
  EXPECT_TRUE(IsUp());
  EXPECT_TRUE(Lying()) << "they are still lying there, out of the ring";
}

TEST_F(Scanner, TheSideOfTheScreenStartsAgainAndGettingUpEndsTheScan) {
  Invite("Ben", room.Position("MriScanner").x - 6);
  Invite("Dot", room.Position("MriScanner").x - 8, "KidsTab");
  LieDown();
  Hold("Tumour2", 2.2F);
  Hold("Tumour3", 1);
  ASSERT_EQ(Screen().Count(), 1);
  EXPECT_FALSE(AllThere());

  // A second patient is turned away, and the scan goes on.
  child.Drag("Dot", "MriBed");
  child.Wait(1);
  EXPECT_EQ(room.Get<core::IEBed>("MriBed").GetCharacter()->Name(), "Ben");
  EXPECT_EQ(Screen().Count(), 1);

  child.Tap("ScanAgain");
  EXPECT_EQ(Screen().Count(), 0);
  EXPECT_TRUE(AllThere()) << "every spot back";
  child.Wait(0.5F);
  EXPECT_TRUE(IsDown());

  Hold("Tumour4", 2.2F);
  const int outs = room.TimesHeard("scanner out");
  GetUp();
  EXPECT_FALSE(Lying());
  EXPECT_EQ(Playing("MriScanner"), "LowerTheBed");
  EXPECT_TRUE(IsUp());
  child.Wait(1);
  EXPECT_EQ(room.TimesHeard("scanner out"), outs) << "nobody comes out who got up";
}

TEST_F(Scanner, EachScanStartsAfreshAndNothingOfTheScreenIsKept) {
  // Twenty scans take some three minutes, after which the game asks whether it is enjoyed; that is not what this is
  // about.
  platform::LovingTheGame::SetRated(true);
  Invite("Ben", room.Position("MriScanner").x - 6);
  const int things = Beyond();
  for (int time = 0; time < 20; ++time) {
    LieDown();
    ASSERT_TRUE(Lying()) << time;
    ASSERT_TRUE(IsDown()) << time;
    ASSERT_TRUE(AllThere()) << time;
    ASSERT_EQ(Screen().Count(), 0) << time;
    const char* name = kTumours[time % kTumours.size()];
    Hold(name, 2.2F);
    ASSERT_EQ(Tumour(name).value, 0) << time;
    ASSERT_EQ(Screen().Count(), 1) << time;
    if (time == 0) {
      // Left midway: nothing of the screen is in the file. Back in the room, whoever lay there lies there again, and
      // the scan starts from the beginning.
      ReturnWithEditedFile(game, [](Json& file) {
        const std::string text = file.Dump();
        EXPECT_EQ(text.find(R"("name":"ScanPanel")"), std::string::npos);
        for (const char* piece : {"ScanAgain", "Tumour1", "ScanGlass"}) {
          EXPECT_EQ(text.find(fmt::format("\"{}\"", piece)), std::string::npos) << piece;
        }
      });
      child.Wait(3);
      EXPECT_EQ(room.Count("Ben"), 1);
      EXPECT_TRUE(Lying());
      EXPECT_EQ(Playing("MriScanner"), "Body Scanner_Character In");
      EXPECT_TRUE(IsDown());
      EXPECT_TRUE(AllThere());
      EXPECT_EQ(Screen().Count(), 0);
    }
    GetUp();
    ASSERT_FALSE(Lying()) << time;
    ASSERT_TRUE(IsUp()) << time;
  }
  EXPECT_EQ(Beyond(), things) << "the room keeps its things";
}

}  // namespace
}  // namespace lumo
