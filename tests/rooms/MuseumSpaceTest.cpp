#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/town_services/space/GemGame.h"
#include "objects/town_services/space/IOTelescope.h"
#include "objects/town_services/space/SpaceProps.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using services::IOPlanetarySystem;
using services::IOTelescope;
using services::TelescopeLens;

struct MuseumSpace : WithGuests {
  MuseumSpace() : WithGuests("Museum_Space") {}

  IOTelescope& telescope = room.Get<IOTelescope>("Telescope");
  float CameraSize() { return room.Hub().Camera->orthographicSize; }
  bool TakesTouches() { return static_cast<bool>(room.Hub().iInputSystem); }
};

TEST_F(MuseumSpace, SittingAtTheTelescopeOpensTheSkyAndTheCrossClosesIt) {
  EXPECT_EQ(CameraSize(), IOTelescope::kCameraSize);
  EXPECT_FALSE(room.Has("Eyepiece"));
  Invite("Indira", 11);
  child.Drag("Indira", "Seat");
  child.Wait(3);
  ASSERT_TRUE(telescope.isTelescopeActive);
  EXPECT_TRUE(TakesTouches());
  EXPECT_EQ(CameraSize(), IOTelescope::kCameraSize);
  EXPECT_NEAR(room.Hub().cameraPosition.x, telescope.Position().x, 0.1F);
  EXPECT_TRUE(room.Has("Eyepiece"));

  // The sky travels six times as far as the finger, and no further than its reach. Nothing in the room behind it is
  // picked up meanwhile.
  const auto& lens = room.Get<TelescopeLens>("Sky");
  const Vec2 from = Vec2(telescope.Position()) + Vec2(-2, -4.5F);  // over the seat
  child.Down(0, from);
  child.Move(0, from + Vec2(1, 0));
  child.Up(0);
  EXPECT_NEAR(lens.targetPosition.x, 6, 0.3F);
  child.Down(0, from);
  child.Move(0, from + Vec2(5, 4));
  child.Up(0);
  child.Wait(3);
  EXPECT_EQ(Vec2(lens.GetNode().LocalPosition()), TelescopeLens::kReach);
  EXPECT_TRUE(room.IsIn("Indira", "Seat"));

  // While it comes back out, no touch reaches anything.
  child.Tap("ViewCross");
  for (int frame = 0; frame < 30 && !telescope.IsZooming(); ++frame) child.Wait(kFrameTime);
  bool dived = false;
  for (int frame = 0; frame < 120 && telescope.IsZooming(); ++frame) {
    EXPECT_FALSE(TakesTouches());
    dived |= CameraSize() < 1;
    child.Wait(kFrameTime);
  }
  EXPECT_TRUE(dived) << room.Get<core::IOSimpleTap>("ViewCross").currentState << Playing("ViewCross");
  EXPECT_FALSE(telescope.isTelescopeActive);
  EXPECT_FALSE(room.Has("Eyepiece"));
  EXPECT_EQ(CameraSize(), IOTelescope::kCameraSize);
  EXPECT_TRUE(TakesTouches());

  // Afterwards the room takes touches as before.
  child.Tap("PlanetModel");
  EXPECT_TRUE(room.Get<IOPlanetarySystem>("PlanetModel").movePlanets);
}

TEST_F(MuseumSpace, ThePlanetsDriftWhileTheModelIsOnAndComeRound) {
  auto& model = room.Get<IOPlanetarySystem>("PlanetModel");
  const float sunAt = room.Position("Sun").x;
  child.Tap("PlanetModel");
  child.Wait(1);
  EXPECT_NE(room.Position("Sun").x, sunAt);
  EXPECT_NE(model.bgScroll, 0);

  // Left on, it is on again next time; switched off, the planets keep still.
  child.LeaveAndReturn();
  EXPECT_TRUE(room.Get<IOPlanetarySystem>("PlanetModel").movePlanets);
  child.Tap("PlanetModel");
  const float stopped = room.Find("Sun").LocalPosition().x;
  child.Wait(1);
  EXPECT_EQ(room.Find("Sun").LocalPosition().x, stopped);

  // Over many switches the drift turns round about three times in four, and a planet never leaves the model's frame.
  auto& again = room.Get<IOPlanetarySystem>("PlanetModel");
  const Rect box = room.Get<services::PlanetMovement>("Sun").bounds;
  EXPECT_GT(box.Width(), 5);
  int turns = 0;
  for (int tap = 0; tap < 80; ++tap) {
    const int dir = again.dir;
    again.currentState = 0;
    again.UpdateState();
    turns += again.dir != dir;
  }
  EXPECT_NEAR(turns, 60, 14);
  again.currentState = 1;
  again.UpdateState();
  for (int frame = 0; frame < 600; ++frame) {
    child.Wait(kFrameTime);
    for (const char* planet : {"Sun", "Red", "Blue", "Ring", "Pink"}) {
      const float x = room.Position(planet).x;
      ASSERT_GE(x, box.min.x - 2.1F) << planet;
      ASSERT_LE(x, box.max.x + 2.1F) << planet;
    }
  }
}

TEST_F(MuseumSpace, TheToiletKeepsWhatIsOnItAndFlushesWhenItLeaves) {
  child.Drag("Robot", "SpaceToilet");
  child.Drag("Satellite", "SpaceToilet");
  EXPECT_TRUE(room.IsIn("Robot", "SpaceToilet"));
  EXPECT_TRUE(room.IsIn("Satellite", "SpaceToilet"));
  child.LeaveAndReturn();
  child.Relaunch();
  child.Wait(2);
  EXPECT_EQ(room.Count("Robot"), 1);
  EXPECT_EQ(room.Count("Satellite"), 1);
  EXPECT_TRUE(room.IsIn("Robot", "SpaceToilet"));
  const int flushes = room.TimesHeard("toilet flush");
  child.Drag("Robot", {30, -6});
  EXPECT_EQ(Playing("SpaceToilet"), "flush");
  EXPECT_EQ(room.TimesHeard("toilet flush"), flushes + 1);
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

using services::AlienSpawner;
using services::IOGems;
using services::IOMeteor;

struct GemGame : MuseumSpace {
  IOMeteor& meteor = room.Get<IOMeteor>("Meteor");

  std::vector<Ref<IOGems>> GemsOnTheMeteor() const { return meteor.removedGems; }
  bool IsLit(int lamp) { return room.Has(fmt::format("Lamp{}", lamp)); }
};

TEST_F(GemGame, TheMeteorGivesEachGemOnceAndTheNinthFittedStartsTheLightShow) {
  for (int tap = 0; tap < 5; ++tap) {
    child.Tap("Meteor");
    child.Wait(0.3F);
  }
  EXPECT_EQ(GemsOnTheMeteor().size(), 4U);  // a gem on each of its spots

  // A gem is refused by a slot of another number.
  const Ref<IOGems> first = GemsOnTheMeteor().front();
  const int number = first->gem_Number;
  child.Drag(*first, fmt::format("Slot{}", number % 9 + 1));
  EXPECT_NE(first->state, 1);

  int fitted = 0;
  const int fanfares = room.TimesHeard("fanfare");
  Ref<IOGems> next = first;  // lying where it fell
  while (fitted < 9) {
    if (!next && GemsOnTheMeteor().empty()) {
      child.Tap("Meteor");
      child.Wait(0.3F);
    }
    if (!next) next = GemsOnTheMeteor().empty() ? nullptr : GemsOnTheMeteor().front();
    ASSERT_TRUE(next) << fitted;
    IOGems& gem = *std::exchange(next, nullptr);
    const int n = gem.gem_Number;
    child.Drag(gem, fmt::format("Slot{}", n));
    child.Wait(0.3F);
    ++fitted;
    if (fitted < 9) {
      EXPECT_EQ(gem.state, 1) << n;
      EXPECT_FALSE(IsInReach(gem.Name()));
      EXPECT_EQ(IsLit(n), n != 9) << n;
    }
  }
  EXPECT_EQ(room.TimesHeard("fanfare"), fanfares + 1);
  child.Wait(0.5F);
  EXPECT_TRUE(room.Get<AlienSpawner>("Spawner").gemsList.empty());
  EXPECT_EQ(room.Find("Lamp1").Get<SpriteRenderer>()->material.shader, Shader::Additive);
  child.Wait(10.5F);
  for (int lamp = 1; lamp <= 8; ++lamp) EXPECT_FALSE(IsLit(lamp)) << lamp;

  // Every gem has been given: the meteor has no more.
  child.Tap("Meteor");
  EXPECT_TRUE(GemsOnTheMeteor().empty());
}

TEST_F(GemGame, TheGameStartsAfreshAtEachVisit) {
  child.Tap("Meteor");
  child.Wait(0.3F);
  ASSERT_EQ(GemsOnTheMeteor().size(), 1U);
  child.Drag(*GemsOnTheMeteor().front(), {50, -6});
  child.LeaveAndReturn();
  auto& again = room.Get<IOMeteor>("Meteor");
  EXPECT_EQ(again.availableGems.size(), 9U);
  EXPECT_TRUE(room.Find("Hatch").GetAllInChildren<IOGems>().empty());
  int gemsInRoom = 0;
  for (int n = 1; n <= 9; ++n) gemsInRoom += room.Count(fmt::format("Gem{}", n));
  EXPECT_EQ(gemsInRoom, 0);
}

TEST_F(GemGame, TheButtonBringsEachVisitorOnceAndTheDrawerKeepsThem) {
  std::set<std::string> visitors;
  for (int call = 0; call < 3; ++call) {
    child.Tap("CallButton");
    child.Wait(4);
    for (const auto& character : room.Find("Hatch").GetAllInChildren<characters::CharacterBehaviour>()) {
      visitors.insert(character->Name());
    }
  }
  EXPECT_EQ(visitors.size(), 2U);  // both visitors, and nobody twice
  child.LeaveAndReturn();
  for (const std::string& visitor : visitors) EXPECT_EQ(room.Count(visitor), 1) << visitor;
}

}  // namespace
}  // namespace lumo
