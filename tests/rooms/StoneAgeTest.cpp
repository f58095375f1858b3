/*
 * Plays the village by the river: its boat, waterfall, bonfire, dinosaur and bats. Most tests
 * change something, leave or relaunch, and check what the room kept and what it put back. Things
 * are looked up by name again after a return. The boat's colour takes another path: markers left
 * under the game manager are used up when the room is next opened, and from then on the boat keeps
 * the paint itself.
 */
#include "core/systems/SceneItems.h"
#include "engine/render/SpriteRenderer.h"
#include "islands/stone_age/StoneAge.h"
#include "rooms/Guests.h"
#include "shell/GameManager_2.h"

namespace lumo {
namespace {

using stone_age::IOBoat;

struct StoneAge : WithGuests {
  StoneAge() : WithGuests("StoneAge_Village") {}

  IOBoat& Boat() { return room.Get<IOBoat>("Dugout"); }
  Color Paint() { return room.Get<SpriteRenderer>("Dugout/Paint").color; }
  // Looks under the manager's node, where LeaveMarker hangs them; a marker put elsewhere would not
  // be counted.
  static int Markers() {
    return static_cast<int>(
        shell::GameManager_2::Instance().GetNode().GetAllInChildren<shell::SceneObjectConnection>(Search::All).size());
  }
  // The marker hangs under the manager and not in the room, so that it is still there when the
  // room is opened again.
  static void LeaveMarker(Color color) {
    auto& marker = Node::Create("SceneObjectConnect").Add<shell::SceneObjectConnection>();
    marker.GetNode().SetParent(shell::GameManager_2::Instance().GetNode());
    marker.isBoatRepaired = true;
    marker.boatColor = color;
  }
};

TEST_F(StoneAge, TheRaftOnTheBeachSailsHereAndBack) {
  game.Open("Beach_Shore");
  child.Wait(3);
  EXPECT_TRUE(LeadsThereAndBack("Raft", "StoneAge_Village", "RaftBack"));
}

TEST_F(StoneAge, ThePushedBoatGlidesOnAlongTheRiverAndStaysInIt) {
  const Vec3 start = Boat().Position();
  // A flick: the finger goes down on the boat and is thrown sideways.
  const Vec2 at = Vec2(start) + Vec2(0, 0.6F);
  child.ScrollTo(at.x);
  child.Down(0, at);
  // Three moves with no wait between them take the finger 2.4 to the right, and it lifts at once,
  // so the boat is let go while moving.
  for (int step = 1; step <= 3; ++step) child.Move(0, at + Vec2(0.8F * step, 0));
  child.Up(0);
  // Taken after the finger lifts, so that the dragging itself does not pass for gliding.
  const float released = Boat().Position().x;
  child.Wait(2);
  EXPECT_GT(Boat().Position().x, released) << "it glides on";
  EXPECT_FLOAT_EQ(Boat().Position().y, start.y) << "on the river, not in the air";
  EXPECT_FLOAT_EQ(Boat().Position().z, start.z);
  const float glided = Boat().Position().x;
  child.Wait(1);
  EXPECT_NEAR(Boat().Position().x, glided, 0.01F) << "and stops";

  child.Drag("Dugout", Vec2(39, -3));
  child.Wait(2);
  EXPECT_LE(Boat().Position().x, Boat().maxX);
  child.LeaveAndReturn();
  // The boat must lie at maxX, not merely short of it: the pull went as far as the river allows,
  // and that place was saved.
  EXPECT_NEAR(Boat().Position().x, Boat().maxX, 0.05F);
}

TEST_F(StoneAge, TheMendedBoatWearsItsColourFromTheNewestMarkerAndKeepsIt) {
  const Color red = Paint();
  const Color teal{0.25F, 0.8F, 0.75F, 1};
  const Color violet{0.55F, 0.4F, 0.77F, 1};
  LeaveMarker(teal);
  // Left second, so it is the newest. Were the first one found to win, the boat would come back
  // teal.
  LeaveMarker(violet);
  child.LeaveAndReturn();
  EXPECT_EQ(Paint(), violet) << "the newer marker";
  EXPECT_EQ(Markers(), 0) << "none is left to paint it again";
  child.Tap("Dugout/Oar");
  // No marker is left for this visit, so the violet can come only from what was saved with the
  // boat.
  child.LeaveAndReturn();
  EXPECT_EQ(Paint(), violet) << "the colour is the boat's own";
  child.Relaunch();
  EXPECT_EQ(Paint(), violet);
  EXPECT_EQ(room.Get<core::IOSimpleTap>("Dugout/Oar").currentState, 1) << "what rides in it keeps its state";
  EXPECT_NE(Paint(), red);
}

TEST_F(StoneAge, TheWaterfallRunsAndStopsAndOnlyRunningWaterFillsACup) {
  auto& fall = room.Get<stone_age::IEWaterFall>("Waterfall");
  ASSERT_TRUE(fall.IsRunning());
  child.PickUp("StoneCup");
  child.CarryTo("Waterfall");
  child.Wait(1.5F);
  // The cup is taken out of the fall before it is let go, so it comes down at x 30, away from the
  // water.
  child.CarryTo(Vec2(30, -6.5F));
  child.LetGo();
  EXPECT_GT(room.Get<SpriteRenderer>("StoneCup/filler").color.a, 0.5F) << "filled in the running water";

  child.Tap("Waterfall");
  EXPECT_FALSE(fall.IsRunning());
  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    // Looked up afresh, not through fall, which was taken before the room was left.
    EXPECT_FALSE(room.Get<stone_age::IEWaterFall>("Waterfall").IsRunning()) << visit;
    EXPECT_FALSE(room.Find("Waterfall/Running", Search::All).IsActive()) << visit;
  }
  const auto cups = room.FindAll("StoneCup");
  ASSERT_EQ(cups.size(), 2U);
  // Counts on the last cup in the list being the one not filled above.
  Node& dry = *cups.back();
  child.PickUp(dry);
  child.CarryTo("Waterfall");
  child.Wait(1.5F);
  child.CarryTo(Vec2(35, -6.8F));
  child.LetGo();
  // Searches inside this cup, as the path StoneCup/filler would not say which of the two is meant.
  EXPECT_LT(dry.FindDeep("filler")->Get<SpriteRenderer>()->color.a, 0.5F) << "no water, no fill";
}

TEST_F(StoneAge, LogsBurnOnTheLitBonfireAndComeBackEvenIfTheChildLeaves) {
  const int logs = room.Count("Log");
  child.Drag("Log", "Bonfire");
  EXPECT_TRUE(room.Get<stone_age::IOLogWood>("Log").IsBurning());
  // Leaves while the log still burns, before it has come back by itself.
  child.LeaveAndReturn();
  EXPECT_EQ(room.Count("Log"), logs) << "saved back in its place, not lost";

  child.Drag("Log", "Bonfire");
  child.Wait(3.5F);
  EXPECT_EQ(room.Count("Log"), logs);

  child.Tap("Bonfire");
  child.Drag("Log", "Bonfire");
  child.Wait(0.2F);
  EXPECT_FALSE(room.Get<stone_age::IOLogWood>("Log").IsBurning()) << "an unlit fire takes no log";
}

TEST_F(StoneAge, TheDinosaurSitsOnItsSeatAndKeepsItAfterLeaving) {
  EXPECT_EQ(room.HolderOf("Dinosaur"), "DinoSeat");
  // The seat is emptied first, so that the next drag shows it taking the dinosaur and not just
  // still holding it.
  child.Drag("Dinosaur", {20, -6.5F});
  EXPECT_EQ(room.HolderOf("Dinosaur"), "");
  child.Drag("Dinosaur", "DinoSeat");
  EXPECT_EQ(room.HolderOf("Dinosaur"), "DinoSeat");
  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 0) child.LeaveAndReturn();
    if (visit == 1) child.Relaunch();
    EXPECT_EQ(room.Count("Dinosaur"), 1) << visit;
    EXPECT_EQ(room.HolderOf("Dinosaur"), "DinoSeat") << visit;
  }
}

TEST_F(StoneAge, BatsFlyOffAtATapAndComeBack) {
  auto& bats = room.Get<core::IOSimpleTap>("Bats");
  child.Tap("Bats");
  EXPECT_EQ(bats.currentState, 1);
  // No second tap: the bats must return to state 0 by themselves within this time.
  child.Wait(4.2F);
  EXPECT_EQ(bats.currentState, 0);
}

TEST_F(StoneAge, BatsLeftInFlightHangWhereTheyDidAtTheNextVisit) {
  const Vec2 home = room.Position("Bats");
  const int bats = room.Count("Bats");
  for (int visit = 0; visit < 3; ++visit) {
    child.Tap("Bats");
    // Half a second is early in the flight, so the room is left with the bats still away.
    child.Wait(0.5F);
    if (visit < 2) child.LeaveAndReturn();
    if (visit == 2) child.Relaunch();
    child.Wait(1);
    EXPECT_EQ(room.Count("Bats"), bats) << visit;
    EXPECT_EQ(room.Get<core::IOSimpleTap>("Bats").currentState, 0) << visit;
    EXPECT_THAT(room.Position("Bats"), IsNear(home)) << visit;
    // The flock is a node of its own under Bats and could stay displaced while its parent is home,
    // so both are checked.
    EXPECT_THAT(room.Position("Bats/Flock"), IsNear(home)) << visit << ": flown back";
  }
}

}  // namespace
}  // namespace lumo
