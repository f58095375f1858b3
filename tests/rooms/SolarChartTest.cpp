#include "engine/render/Camera.h"
#include "minigames/SolarSystem.h"
#include "objects/town_services/space/SpaceProps.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::SolarSystem_minigame;
using services::IOPlanet;

// The planets' chart on the space room's wall: its board slides down with some planets waiting at the side, to be
// put back on their outlines.
struct SolarChart : WithGuests {
  SolarChart() : WithGuests("Museum_Space") {}

  SolarSystem_minigame& Chart() { return room.Get<SolarSystem_minigame>("SolarChart"); }
  bool BoardOut() { return room.Find("SolarPanel", Search::All).IsActiveSelf(); }
  static std::string PlanetName(int i) { return "Planet" + std::to_string(i); }
  IOPlanet& Planet(int i) { return *room.Find(PlanetName(i), Search::All).Get<IOPlanet>(); }
  std::vector<int> Waiting() {
    std::vector<int> waiting;
    for (int i = 1; i <= 6; ++i) {
      if (!Planet(i).isStatic) waiting.push_back(i);
    }
    return waiting;
  }
  int OutlinesShown() {
    int shown = 0;
    for (int i = 1; i <= 6; ++i) shown += room.Has("Outline" + std::to_string(i)) ? 1 : 0;
    return shown;
  }
  bool OnBoard(int i) {
    for (const Node* node = &Planet(i).GetNode(); node; node = node->Parent().Get()) {
      if (node->Name() == "SolarPanel") return true;
    }
    return false;
  }
  void Open() {
    child.Tap("SolarChart");
    child.Wait(5);
  }
};

TEST_F(SolarChart, PlanetsPutBackOnTheirOutlinesSendTheBoardUpShuffledAnew) {
  EXPECT_FALSE(BoardOut());
  Open();
  ASSERT_TRUE(BoardOut());
  EXPECT_THAT(room.Position("SolarPanel"), IsNear(room.Find("SolarShown", Search::All).Position()));
  std::vector<int> waiting = Waiting();
  ASSERT_EQ(waiting.size(), 3U);
  EXPECT_EQ(OutlinesShown(), 3);

  // A tap on the chart while the board is out does nothing more.
  child.Tap("SolarChart");
  child.Wait(1);
  EXPECT_TRUE(BoardOut());
  EXPECT_EQ(Waiting(), waiting);

  // Let go on another planet's place, or on the bare board, a planet goes back to its spot, still on the board.
  const int first = waiting[0];
  const Vec2 spot = room.Position(PlanetName(first));
  const int other = first == 1 ? 2 : 1;
  child.Drag(PlanetName(first), "Place" + std::to_string(other));
  child.Wait(1);
  EXPECT_THAT(room.Position(PlanetName(first)), IsNear(spot));
  const Vec2 corner = room.Position("SolarPanel") + Vec2(-4.6F, -3.6F);
  child.Drag(PlanetName(first), corner);
  child.Wait(1);
  EXPECT_THAT(room.Position(PlanetName(first)), IsNear(spot));
  EXPECT_TRUE(OnBoard(first));
  EXPECT_FALSE(Planet(first).isStatic);

  // Each on its own outline stays there; the last one brings the fanfare, once, and the board goes up.
  for (const int i : waiting) {
    child.Drag(PlanetName(i), "Place" + std::to_string(i));
    child.Wait(0.5F);
    EXPECT_TRUE(Planet(i).isStatic) << i;
    EXPECT_THAT(room.Position(PlanetName(i)), IsNear(room.Position("Place" + std::to_string(i))));
  }
  EXPECT_EQ(room.TimesHeard("fanfare"), 1);
  EXPECT_TRUE(Chart().IsClosing());
  child.Tap("SolarChart");  // refused while it goes
  child.Wait(5);
  EXPECT_FALSE(BoardOut());
  EXPECT_EQ(room.TimesHeard("fanfare"), 1);

  // Next time three wait again, each with its outline.
  Open();
  EXPECT_TRUE(BoardOut());
  EXPECT_EQ(Waiting().size(), 3U);
  EXPECT_EQ(OutlinesShown(), 3);
}

TEST_F(SolarChart, TheCrossSendsTheBoardUpOnceAndNoPlanetIsKeptWithTheRoom) {
  Open();
  const int moved = Waiting()[0];
  child.PickUp(PlanetName(moved));
  child.CarryTo(room.Position("SolarPanel") + Vec2(-2, -3));

  // Tapped twice, the cross sends it up once, gone 4.5 s after the first tap; the next opening is a whole new board.
  child.LetGo();
  child.Tap("SolarCross");
  child.Wait(0.3F);
  child.Tap("SolarCross");
  EXPECT_EQ(room.TimesHeard("back"), 2);
  child.Wait(SolarSystem_minigame::kPause + SolarSystem_minigame::kHideAfter - 0.3F + 0.2F);
  EXPECT_FALSE(BoardOut());
  EXPECT_FALSE(Chart().IsClosing());
  EXPECT_TRUE(OnBoard(moved));
  child.Tap("SolarChart");
  child.Wait(1.5F);
  EXPECT_TRUE(BoardOut()) << "sent up by the second tap";
  child.Wait(3.5F);
  ASSERT_TRUE(BoardOut());
  EXPECT_EQ(Waiting().size(), 3U);
  for (const int i : Waiting()) EXPECT_TRUE(OnBoard(i)) << i;

  // Left with planets out, the room comes back with its board up and one of each planet, all on the board.
  child.Drag(PlanetName(Waiting()[0]), room.Position("SolarPanel") + Vec2(-4.6F, 3.6F));
  child.LeaveAndReturn();
  EXPECT_FALSE(BoardOut());
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(room.FindAll(PlanetName(i), Search::All).size(), 1U) << i;
    EXPECT_TRUE(OnBoard(i)) << i;
  }
  Open();
  EXPECT_EQ(Waiting().size(), 3U);
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

TEST_F(SolarChart, TheCrossTakesATapWhileTheBoardSlides) {
  // The board takes some three seconds to come down, and its cross is out of sight above the view for all but the
  // last quarter of a second of that. Tapped as soon as half of it shows, or a little later, it sends the board up.
  const float top = room.Hub().Camera->View().max.y;
  for (const float later : {0.0F, 0.1F}) {
    child.Tap("SolarChart");
    float waited = 0;
    while (room.Position("SolarCross").y > top && waited < 10) {
      child.Wait(kFrameTime);
      waited += kFrameTime;
    }
    child.Wait(later);
    ASSERT_TRUE(Chart().minigame->moveRoutine) << later << ": still on its way down";
    child.Tap("SolarCross");
    EXPECT_TRUE(Chart().IsClosing()) << later;
    child.Wait(6);
    EXPECT_FALSE(BoardOut()) << later;
  }
}

}  // namespace
}  // namespace lumo
