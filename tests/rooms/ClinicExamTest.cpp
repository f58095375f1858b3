// The examination corner of the imaging floor: the body chart's sore spots, the bones panel and the stitching panel.

#include <map>

#include "core/entities/IEBed.h"
#include "minigames/Examination.h"
#include "objects/care_home/clinic/WoundPieces.h"
#include "platform/dialogs/LovingTheGame.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::Minigame_main;
using minigames::StitchingMiniGame;

constexpr std::array kSpots = {"HeadSpot", "TummySpot", "RightHandSpot", "LeftHandSpot", "RightLegSpot", "LeftLegSpot"};
constexpr std::array kBreaks = {"RightArmBreak1", "RightArmBreak2", "LeftArmBreak1", "LeftArmBreak2",
                                "RightLegBreak1", "RightLegBreak2", "LeftLegBreak1", "LeftLegBreak2"};

constexpr std::array kHealed = {"RightArmHealed", "LeftArmHealed", "RightLegHealed", "LeftLegHealed"};

struct ClinicExam : WithGuests {
  ClinicExam() : WithGuests("Clinic_Imaging") { child.ScrollTo(room.Position("ExamChart").x); }

  Minigame_main& Chart() { return room.Get<Minigame_main>("ExamChart"); }
  StitchingMiniGame& Stitching() { return room.Get<StitchingMiniGame>("StitchPanel"); }
  bool Shown(std::string_view name) { return room.Find(name, Search::All).IsActive(); }
  // How many things a finger can reach outside that one, whose own pieces come and go.
  int Beyond(std::string_view name) {
    return static_cast<int>(std::ranges::count_if(room.Touchables(), [&](const Ref<core::IObject>& object) {
      return !object->GetNode().IsWithin(room.Find(name));
    }));
  }
  std::vector<std::string> ShownOf(std::span<const char* const> names) {
    std::vector<std::string> shown;
    for (const char* name : names) {
      if (Shown(name)) shown.emplace_back(name);
    }
    return shown;
  }
  std::vector<std::string> Germs() {
    std::vector<std::string> shown;
    for (const char* wound : {"FirstGerm", "SecondGerm"}) {
      for (int i = 1; i <= 6; ++i) {
        if (Shown(fmt::format("{}{}", wound, i))) shown.push_back(fmt::format("{}{}", wound, i));
      }
    }
    return shown;
  }
  void HoldOver(const std::string& tool, const std::string& over, float seconds) {
    child.PickUp(tool);
    child.CarryTo(over);
    child.Wait(seconds);
    child.LetGo();
    child.Wait(0.3F);
  }

  // Plays the bones panel to its end: the break on the tapped limb, the bone piece onto it.
  void HealBone(const std::string& spot) {
    const std::vector<std::string> breaks = ShownOf(kBreaks);
    ASSERT_EQ(breaks.size(), 1U);
    const std::map<std::string, std::string> limbs = {{"RightHandSpot", "RightArm"},
                                                      {"LeftHandSpot", "LeftArm"},
                                                      {"RightLegSpot", "RightLeg"},
                                                      {"LeftLegSpot", "LeftLeg"}};
    ASSERT_TRUE(limbs.contains(spot)) << spot;
    EXPECT_TRUE(breaks[0].starts_with(limbs.at(spot))) << breaks[0] << " for " << spot;
    child.PickUp("BonePiece");
    child.CarryTo(breaks[0]);
    child.LetGo();
    // It shrinks away in a little over a second, and the limb is healed half a second later.
    child.Wait(2.2F);
    EXPECT_TRUE(ShownOf(kBreaks).empty()) << "healed";
    EXPECT_EQ(ShownOf(kHealed).size(), 1U);
    child.Wait(2.2F);
    EXPECT_TRUE(Shown("ChartBody"));
    child.Wait(5.2F);
    EXPECT_FALSE(Shown("BonesPanel"));
  }

  // Plays the stitching panel to its end: the germs and the dirt wiped, then the cut stitched.
  void Stitch() {
    EXPECT_FALSE(Shown("Stitcher"));
    // Carried across the arm, the cleaner may wipe a germ on its way to another.
    for (int left = 5; left > 0 && !Germs().empty(); --left) {
      const std::string germ = Germs()[0];
      // The dirt under a germ may take the cleaner first; a moment more wipes both.
      HoldOver("WoundCleaner", germ, 2);
      EXPECT_FALSE(Shown(germ)) << germ;
      if (!Germs().empty()) EXPECT_FALSE(Shown("Stitcher")) << "not while a germ is left";
    }
    EXPECT_TRUE(Germs().empty());
    child.Wait(2.1F);
    ASSERT_TRUE(Shown("Stitcher"));
    EXPECT_FALSE(Shown("WoundCleaner"));
    const std::string cut = Shown("StraightWound") ? "StraightCut" : "CurvedCut";
    HoldOver("Stitcher", cut, 11);
    child.Wait(0.5F);
    EXPECT_FALSE(Shown("StitchPanel"));
    EXPECT_TRUE(Shown("ChartBody"));
  }
};

TEST_F(ClinicExam, EverySoreSpotIsTreatedAndTheChartGoesUntilSomeoneNewLiesOnTheBed) {
  ASSERT_TRUE(Chart().IsOut());
  EXPECT_LT(room.Position("ExamChart").y, 6) << "it has slid down into view";
  ASSERT_EQ(ShownOf(kSpots).size(), 4U);
  int bones = 0;
  int stitches = 0;
  for (const std::string& spot : ShownOf(kSpots)) {
    child.Tap(spot);
    child.Wait(0.5F);
    EXPECT_FALSE(Shown(spot));
    ASSERT_FALSE(Shown("ChartBody"));
    ASSERT_NE(Shown("BonesPanel"), Shown("StitchPanel"));
    if (Shown("BonesPanel")) {
      EXPECT_TRUE(spot != "HeadSpot" && spot != "TummySpot");
      HealBone(spot);
      ++bones;
    } else {
      ASSERT_EQ(Germs().size(), 5U);
      Stitch();
      ++stitches;
    }
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(bones, 0);
  EXPECT_GT(stitches, 0);
  child.Wait(2);
  EXPECT_FALSE(Chart().IsOut());
  EXPECT_GT(room.Position("ExamChart").y, 10) << "slid up out of view";

  Invite("Ben", room.Position("ExamMattress").x);
  child.Drag("Ben", "ExamMattress");
  child.Wait(2);
  ASSERT_TRUE(room.Get<core::IEBed>("ExamMattress").IsCharacterPresent());
  EXPECT_TRUE(Chart().IsOut());
  EXPECT_EQ(ShownOf(kSpots).size(), 4U);
}

// A spot fades while a finger rests on it, like a spot on the scanner's screen; held right away, with no scan to count
// it, it comes back and still opens a treatment.
TEST_F(ClinicExam, ASoreSpotHeldUntilItFadesComesBack) {
  const std::string spot = ShownOf(kSpots)[0];
  child.PickUp(spot);
  child.Wait(2);
  child.LetGo();
  EXPECT_TRUE(Shown(spot));
  EXPECT_EQ(room.Get<minigames::MRISectionTumor>(spot).value, 1);
  child.Tap(spot);
  child.Wait(0.5F);
  EXPECT_FALSE(Shown(spot));
  EXPECT_NE(Shown("BonesPanel"), Shown("StitchPanel"));
}

TEST_F(ClinicExam, ATreatmentLeftMidwayIsPutAwayAndEachOpeningStartsAfresh) {
  // Twenty openings take some five minutes, and after three the game asks whether it is enjoyed, over the room. That
  // card is not what this is about: answered once, it asks no more.
  platform::LovingTheGame::SetRated(true);
  Invite("Ben", room.Position("ExamMattress").x - 5);
  const int things = Beyond("ExamChart");
  for (int time = 0; time < 20; ++time) {
    if (ShownOf(kSpots).empty()) {
      // All seen to: someone new on the bed brings the chart back.
      child.Wait(2);
      child.Drag("Ben", "ExamMattress");
      child.Wait(2);
      child.Drag("Ben", Vec2(room.Position("ExamMattress").x - 5, -6));
      child.ScrollTo(room.Position("ExamChart").x);
      child.Wait(1);
    }
    ASSERT_FALSE(ShownOf(kSpots).empty()) << time;
    const std::string spot = ShownOf(kSpots)[0];
    child.Tap(spot);
    child.Wait(0.5F);
    ASSERT_FALSE(Shown(spot)) << spot << " " << time;
    if (Shown("StitchPanel")) {
      ASSERT_EQ(Germs().size(), 5U) << time;
      ASSERT_FALSE(Shown("Stitcher"));
      ASSERT_TRUE(Shown("WoundCleaner"));
      ASSERT_FALSE(Stitching().selectedCut->isStitched);
      ASSERT_NE(Shown("StraightWound"), Shown("CurvedWound"));
      const std::string germ = Germs()[0];
      HoldOver("WoundCleaner", germ, 1);
      ASSERT_FALSE(Shown(germ)) << "it takes the cleaner";
    } else {
      ASSERT_TRUE(Shown("BonesPanel")) << time;
      ASSERT_EQ(ShownOf(kBreaks).size(), 1U);
      ASSERT_TRUE(ShownOf(kHealed).empty());
      ASSERT_TRUE(Shown("BonePiece"));
      // Dropped beside the break, the bone piece goes back to its tray.
      child.Drag("BonePiece", "BoneTray");
      child.Wait(1);
      ASSERT_EQ(ShownOf(kBreaks).size(), 1U);
    }
    if (time == 0) {
      // Left midway: nothing of the treatment is kept, and it is put away.
      ReturnWithEditedFile(game, [](Json& file) {
        const std::string text = file.Dump();
        for (const char* piece : {"BonePiece", "WoundCleaner", "Stitcher", "FirstGerm1", "HeadSpot", "BonesPanel"}) {
          EXPECT_EQ(text.find(fmt::format("\"{}\"", piece)), std::string::npos) << piece;
        }
      });
      child.Wait(3);
      child.ScrollTo(room.Position("ExamChart").x);
      ASSERT_FALSE(Shown("BonesPanel"));
      ASSERT_FALSE(Shown("StitchPanel"));
      ASSERT_TRUE(Shown("ChartBody"));
      ASSERT_EQ(ShownOf(kSpots).size(), 4U);
      continue;
    }
    // Seen to at once, the treatment hands back to the chart.
    if (Shown("StitchPanel")) {
      Stitch();
    } else {
      child.Drag("BonePiece", ShownOf(kBreaks)[0]);
      child.Wait(9.5F);
      ASSERT_FALSE(Shown("BonesPanel")) << time;
    }
    ASSERT_TRUE(Shown("ChartBody")) << time;
  }
  EXPECT_EQ(Beyond("ExamChart"), things) << "the room keeps its things";
}

}  // namespace
}  // namespace lumo
