/*
 * Pours liquids between the lab's vessels by a child's gestures and checks the levels, the colours
 * and what the pours set off. A level runs from 0 for empty to 1 for full, and effects come over
 * many frames, so each pour is followed by a wait or a loop before the result is read. Leaving and
 * returning between the steps shows what the saved room carries.
 */
#include "objects/town_services/lab/LabLiquids.h"
#include "objects/town_services/lab/LabMachines.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using services::IOFlask;
using services::IOLiquidFiller;

struct SchoolLab : WithGuests {
  SchoolLab() : WithGuests("School_Lab") {}

  static float Level(std::string_view name) { return play::Room::Get<IOLiquidFiller>(name).GetFilledValue(); }

  /// Holds the vessel over the target for a while, and takes it away again.
  void PourInto(const std::string& vessel, const std::string& target, float seconds) {
    child.PickUp(vessel);
    child.CarryTo(target);
    child.Wait(seconds);
    // The vessel is released 2.5 units below the target, so that letting go is not itself a drop
    // onto the target.
    child.CarryTo(Vec2(room.Position(target)) + Vec2(0, -2.5F));
    child.LetGo();
  }
};

TEST_F(SchoolLab, AHalfPouredFlaskIsKeptAsItWasAndDamagedLevelsAreBroughtWithinReach) {
  EXPECT_EQ(Level("Flask"), 1);
  child.PickUp("Flask");
  child.CarryTo("Funnel");
  // The flask is held only until its level is down to 0.8, to catch it part full. The limit of 300
  // frames makes a flask that doesn't pour fail the checks below instead of hanging the test.
  for (int frame = 0; frame < 300 && Level("Flask") > 0.8F; ++frame) child.Wait(kFrameTime);
  child.CarryTo(Vec2(8, -6));
  child.LetGo();
  const float left = Level("Flask");
  const Color red = room.Get<IOFlask>("Flask").GetLiquidColor();
  EXPECT_GT(left, 0.02F);
  EXPECT_LT(left, 0.8F);
  EXPECT_EQ(room.Get<IOFlask>("Flask").GetNode().LocalRotation(), kNoRotation);

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Flask"), 1);
  EXPECT_NEAR(Level("Flask"), left, 0.01F);
  EXPECT_EQ(room.Get<IOFlask>("Flask").GetLiquidColor(), red);

  // Levels are clamped to 0 to 1: 7 comes back as 1, -3 as 0, and 0.5 unchanged. The colour must
  // come through each time, even for the empty flask, and its alpha is 1 though the saved values
  // give none.
  for (const auto& [saved, restored] : {std::pair{7.0F, 1.0F}, {-3.0F, 0.0F}, {0.5F, 0.5F}}) {
    room.Get<IOLiquidFiller>("BlueFlask").Restore(Json::Object({{"fillValue", saved}, {"R", 1}, {"G", 0}, {"B", 0}}));
    EXPECT_EQ(Level("BlueFlask"), restored) << saved;
    EXPECT_EQ(room.Get<IOLiquidFiller>("BlueFlask").GetLiquidColor(), (Color{1, 0, 0, 1}));
  }
}

TEST_F(SchoolLab, TheMachineTurnsAPouredFlaskIntoAToyThatIsKept) {
  PourInto("BlueFlask", "ExperimentMachine", 3);
  EXPECT_EQ(Level("BlueFlask"), 0);
  child.Wait(2);
  EXPECT_EQ(Playing("ExperimentMachine"), "anim1");
  // The toy's name is read from the hatch, so the test holds whichever toy comes out.
  const std::vector<Ref<core::IObject>> toys = room.Find("Hatch").GetAllInChildren<core::IObject>();
  ASSERT_EQ(toys.size(), 1U);
  const std::string toy = toys[0]->Name();

  child.LeaveAndReturn();
  EXPECT_EQ(room.Count(toy), 1);
  EXPECT_TRUE(room.IsIn(toy, "ExperimentMachine"));
  child.Drag(toy, Vec2(26, -6.5F));
  child.Wait(1);
  EXPECT_EQ(Playing("ExperimentMachine"), "anim0");
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count(toy), 1);
  EXPECT_FALSE(room.IsIn(toy, "ExperimentMachine"));
}

TEST_F(SchoolLab, TheFunnelRunsDownTheBeakersAndTheLastFillsTheFlaskOnTheStand) {
  ASSERT_TRUE(room.IsIn("EmptyFlask", "DistillingStand"));
  EXPECT_EQ(Level("EmptyFlask"), 0);
  PourInto("Flask", "Funnel", 2.5F);
  EXPECT_EQ(Level("Flask"), 0);
  EXPECT_GT(Level("Beaker1"), 0);
  child.Wait(4);
  PourInto("BlueFlask", "Funnel", 2.5F);
  // The flag turns only when the liquid has run through to the stand, so up to 600 frames are
  // allowed. The assertion after the loop tells success from running out of frames.
  for (int frame = 0; frame < 600 && !room.Get<IOFlask>("EmptyFlask").isMultiColorFlask; ++frame) {
    child.Wait(kFrameTime);
  }
  ASSERT_TRUE(room.Get<IOFlask>("EmptyFlask").isMultiColorFlask);
  child.Wait(2);
  EXPECT_EQ(Level("EmptyFlask"), 1);
  EXPECT_TRUE(IsInReach("EmptyFlask"));
  EXPECT_EQ(Level("Beaker5"), 0);

  // Poured out, it is a plain flask again.
  PourInto("EmptyFlask", "ExperimentMachine", 3);
  EXPECT_FALSE(room.Get<IOFlask>("EmptyFlask").isMultiColorFlask);
}

TEST_F(SchoolLab, TheRackKeepsItsTubes) {
  for (const char* tube : {"TestTube", "GreenTube", "PinkTube"}) {
    child.Drag(tube, "TubeRack");
    EXPECT_TRUE(room.IsIn(tube, "TubeRack")) << tube;
  }
  child.LeaveAndReturn();
  child.Relaunch();
  child.Wait(2);
  for (const char* tube : {"TestTube", "GreenTube", "PinkTube"}) {
    // The count catches a tube that was restored twice, which the check of its holder alone would
    // miss.
    EXPECT_EQ(room.Count(tube), 1) << tube;
    EXPECT_TRUE(room.IsIn(tube, "TubeRack")) << tube;
  }
}

}  // namespace
}  // namespace lumo
