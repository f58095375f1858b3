#include "characters/CharacterBehaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/EyeExam.h"
#include "objects/care_home/clinic/EyePieces.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using clinic::IOLaser;
using minigames::ButterflyMinigame;
using minigames::CottonBud;

// The eye check by the ward's eye chart.
struct EyeCheck : WithGuests {
  EyeCheck() : WithGuests("Clinic_Ward") {}

  IOLaser& Laser() { return *room.Find("EyeLaser", Search::All).Get<IOLaser>(); }
  CottonBud& Bud() { return *room.Find("EyeBud", Search::All).Get<CottonBud>(); }
  ButterflyMinigame& Device() { return room.Get<ButterflyMinigame>("EyeDevice"); }
  bool IsEyeOut() { return room.Find("EyePanel", Search::All).IsActiveSelf(); }
  int Shown(std::string_view prefix, int count) {
    int shown = 0;
    for (int i = 1; i <= count; ++i)
      shown += room.Find(std::string(prefix) + std::to_string(i), Search::All).IsActiveSelf() ? 1 : 0;
    return shown;
  }
  Vec2 Mouth() { return Vec2(room.Find("Maya").FindDeep("Mouth")->Position()); }
  void SeatMaya() {
    Invite("Maya", 24);
    child.Drag("Maya", "EyeSeat");
    child.Wait(1);
  }
  void OpenEye() {
    child.Drag("EyeDevice", Mouth());
    child.Wait(4);
  }
  /// Holds the tool over each shown mark of that kind until it is gone.
  void Clear(const std::string& tool, std::string_view prefix, int count) {
    for (int i = 1; i <= count; ++i) {
      const std::string mark = std::string(prefix) + std::to_string(i);
      if (!IsEyeOut() || !room.Find(mark, Search::All).IsActiveSelf()) continue;
      child.PickUp(tool);
      child.CarryTo(mark);
      child.Wait(0.6F);
      child.LetGo();
      child.Wait(0.3F);
    }
  }
};

TEST_F(EyeCheck, ThePanelOpensOnlyForSomeoneOnTheChairAndTheToolsClearIt) {
  // Nobody on the chair: the device goes back to its stand, and nothing opens.
  child.Drag("EyeDevice", {30.5F, -4});
  child.Wait(1);
  EXPECT_FALSE(IsEyeOut());
  EXPECT_EQ(room.HolderOf("EyeDevice"), "EyeStation");

  SeatMaya();
  ASSERT_TRUE(room.Get<minigames::Minigame_Chair>("EyeSeat").IsOccupied());
  OpenEye();
  ASSERT_TRUE(IsEyeOut());
  EXPECT_NEAR(room.Position("EyePanel").y, ButterflyMinigame::kShownY, 0.05F);
  EXPECT_EQ(Shown("Vein", 10), 10);
  EXPECT_EQ(Shown("Germ", 5), 5);
  EXPECT_EQ(Shown("Spot", 3), 3);

  // The bud's spots first: the check goes on until the laser is done too.
  ASSERT_FALSE(Laser().IsDone());
  Clear("EyeBud", "Spot", 3);
  ASSERT_TRUE(IsEyeOut());
  EXPECT_EQ(Shown("Spot", 3), 0);
  EXPECT_TRUE(Bud().IsDone());
  EXPECT_TRUE(IsEyeOut());
  ASSERT_TRUE(IsInReach("EyeLaser"));
  Clear("EyeLaser", "Vein", 10);
  Clear("EyeLaser", "Germ", 5);
  EXPECT_EQ(Shown("Vein", 10), 0);
  EXPECT_EQ(Shown("Germ", 5), 0);
  EXPECT_EQ(Laser().r, 10);
  EXPECT_EQ(Laser().g, 5);
  child.Wait(3.5F);
  EXPECT_FALSE(IsEyeOut());
  EXPECT_EQ(room.HolderOf("EyeDevice"), "EyeStation");
}

TEST_F(EyeCheck, LeavingTheChairEndsItOnceAndEachOpeningStartsAfresh) {
  SeatMaya();
  OpenEye();
  ASSERT_TRUE(IsEyeOut());
  Clear("EyeBud", "Spot", 1);

  // Lifted off the chair, the sitter ends the check; sat down again at once, a new check is not closed by the first.
  child.Drag("Maya", {24, -6});
  child.Wait(0.5F);
  child.Drag("Maya", "EyeSeat");
  child.Wait(3.2F);
  EXPECT_FALSE(IsEyeOut());
  OpenEye();
  ASSERT_TRUE(IsEyeOut());
  child.Wait(2);
  EXPECT_TRUE(IsEyeOut());
  EXPECT_EQ(Shown("Spot", 3), 3);

  child.LeaveAndReturn();
  child.Wait(1);
  EXPECT_FALSE(IsEyeOut());
  ReturnWithEditedFile(game, [](Json& file) {
    const std::string text = file.Dump();
    for (const char* piece : {"Vein1", "Germ1", "Spot1", "EyeLaser", "EyeBud"}) {
      EXPECT_EQ(text.find(fmt::format("\"{}\"", piece)), std::string::npos) << piece;
    }
  });
  child.Wait(2);
  // Whoever sat there is back on the chair.
  ASSERT_EQ(room.Count("Maya"), 1);
  EXPECT_TRUE(room.Get<minigames::Minigame_Chair>("EyeSeat").IsOccupied());
  const int things = static_cast<int>(room.Touchables().size());
  for (int time = 0; time < 20; ++time) {
    child.Drag("EyeDevice", Mouth());
    child.Wait(0.5F);
    ASSERT_TRUE(IsEyeOut()) << time;
    ASSERT_EQ(Shown("Spot", 3), 3);
    ASSERT_EQ(Shown("Vein", 10), 10);
    ASSERT_FALSE(Bud().IsDone());
    Device().EndGame();
    child.Wait(3.2F);
    ASSERT_FALSE(IsEyeOut());
  }
  EXPECT_EQ(static_cast<int>(room.Touchables().size()), things);
}

}  // namespace
}  // namespace lumo
