#include <set>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Text.h"
#include "minigames/SpaceShooter.h"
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

namespace lumo {
namespace {

using minigames::IOSpaceShipDoor;
using minigames::SpaceShooter_MiniGame;

constexpr const char* kHatch = "Spaceship/ShipDoor";
constexpr float kShownY = 1.2F;    // the board's middle, in view
constexpr float kHiddenY = 12.2F;  // above the view

struct SpaceShooter : MuseumSpace {
  SpaceShooter() { child.ScrollTo(room.Position("Spaceship").x); }

  IOSpaceShipDoor& Door() { return room.Get<IOSpaceShipDoor>(kHatch); }
  SpaceShooter_MiniGame& Game() { return *Door().Game(); }
  float BoardY() { return room.Position("Spaceship/Holder").y; }
  std::string Line(const char* name) { return room.Get<Text>(name).text; }

  /// Somebody sits in the cabin and shuts the hatch: the board comes down.
  void Ride() {
    Invite("Indira", room.Position("Spaceship").x - 4);
    child.Drag("Indira", "Spaceship/Seat");
    ASSERT_TRUE(room.IsIn("Indira", "Spaceship/Seat"));
    child.ScrollTo(room.Position("Spaceship").x - 10);  // the board turns the view to itself
    child.Tap(kHatch);
    child.Wait(2);
    ASSERT_NEAR(BoardY(), kShownY, 0.01F);
    const Rect view = room.Hub().Camera->View();
    const Rect board = room.Find("Spaceship/Holder/ShooterGame/Board").Get<SpriteRenderer>()->Bounds();
    EXPECT_TRUE(view.Contains(board.min) && view.Contains(board.max));
  }
  /// The hatch opened and shut again.
  void OpenAndShut() {
    child.Tap(kHatch);
    child.Wait(0.5F);
    child.Tap(kHatch);
  }

  /// Steers the child's rocket with a finger, level with the nearest ship of the formation, for so many seconds or
  /// until play ends.
  void Chase(float seconds) {
    const Vec2 pad = room.Position("Spaceship/Holder");
    child.Down(0, pad + Vec2(-3, 0));
    for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond) && Game().IsInPlay(); ++frame) {
      float y = pad.y;
      float nearest = 1e9F;
      const Vec3 me = Game().Player()->Position();
      for (const auto& ship : Game().Formation()->Ships()) {
        if (const float away = std::abs(ship->GetNode().Position().y - me.y); away < nearest) {
          nearest = away;
          y = ship->GetNode().Position().y;
        }
      }
      child.Move(0, Vec2(pad.x - 3, y));
      child.Wait(kFrameTime);
    }
    child.Up(0);
  }
};

TEST_F(SpaceShooter, ARideIsPlayedToItsEndAndAFreshGameWaitsForTheNext) {
  EXPECT_NEAR(BoardY(), kHiddenY, 0.01F);
  // Shut empty, the hatch brings nothing down.
  child.Tap(kHatch);
  child.Wait(2);
  EXPECT_NEAR(BoardY(), kHiddenY, 0.01F);
  child.Tap(kHatch);
  child.Wait(1);
  Ride();
  const Ref<SpaceShooter_MiniGame> first = Game();
  EXPECT_EQ(Line("PlayerLine"), "Player : 50/50");
  const float total = Game().Formation()->TotalHealth();
  EXPECT_EQ(Line("EnemyLine"), fmt::format("Enemy : {}/{}", total, total));

  // Nobody fires before the play button.
  child.Wait(2);
  EXPECT_EQ(room.Find("Spaceship/Holder/ShooterGame/Bullets/InUse", Search::All).ChildCount(), 0);
  child.Tap("Spaceship/Holder/ShooterGame/Play");
  EXPECT_TRUE(Game().IsInPlay());
  EXPECT_GE(room.TimesHeard("shooter shot"), 1) << "the first shot goes at once";
  Chase(60);
  ASSERT_TRUE(Game().IsGameOver());
  EXPECT_EQ(Line("EnemyLine"), fmt::format("Enemy - 0/{}", total)) << "the child's rocket wins, flown level with them";
  EXPECT_GT(room.TimesHeard("shooter boom"), 1);

  // Shots still in flight change nothing: one game over, one trip up, and a fresh game there.
  child.Wait(0.4F);
  EXPECT_NEAR(BoardY(), kShownY, 0.01F);
  child.Wait(2);
  EXPECT_NEAR(BoardY(), kHiddenY, 0.01F);
  EXPECT_EQ(room.TimesHeard("fanfare"), 1);
  child.Wait(5);
  EXPECT_EQ(room.TimesHeard("fanfare"), 1);
  EXPECT_NEAR(BoardY(), kHiddenY, 0.01F);
  EXPECT_FALSE(Door().IsMoving());
  ASSERT_NE(Door().Game(), first);
  EXPECT_FALSE(Game().IsGameOver());
  EXPECT_FALSE(Game().IsInPlay());
  EXPECT_EQ(room.FindAll("ShooterGame", Search::All).size(), 1U);

  // The next ride brings the fresh game down, waiting for its play button.
  OpenAndShut();
  child.Wait(2);
  EXPECT_NEAR(BoardY(), kShownY, 0.01F);
  EXPECT_TRUE(room.Find("Spaceship/Holder/ShooterGame/Play").IsActive());
  EXPECT_EQ(Line("PlayerLine"), "Player : 50/50");
}

// On the narrowest screen the board, turned to and seen whole, keeps clear of the Back and sound buttons.
TEST_F(SpaceShooter, OnANarrowScreenTheBoardComesDownClearOfTheScreenButtons) {
  constexpr float kStep = 4;  // pixels
  Env().screenSize = Vec2(1024, 768);
  game.Open("Museum_Space");
  child.Wait(3);
  child.ScrollTo(room.Position("Spaceship").x);
  Ride();
  const Camera& camera = *room.Hub().Camera;
  const Node& holder = room.Find("Spaceship/Holder");
  const Rect board = room.Find("Spaceship/Holder/ShooterGame/Board").Get<SpriteRenderer>()->Bounds();
  const Vec2 from = camera.WorldToScreen({board.min.x, board.max.y});
  const Vec2 to = camera.WorldToScreen({board.max.x, board.min.y});
  std::set<std::string> over;
  for (float x = std::min(from.x, to.x); x <= std::max(from.x, to.x); x += kStep) {
    for (float y = std::min(from.y, to.y); y <= std::max(from.y, to.y); y += kStep) {
      const Ref<PointerArea> button = PointerArea::At({x, y});
      if (button && !button->GetNode().IsWithin(holder)) over.insert(button->GetNode().Path());
    }
  }
  EXPECT_THAT(over, testing::IsEmpty()) << Json(from).Dump() << Json(to).Dump();
}

TEST_F(SpaceShooter, ALostGameEndsOnceAndSaysSo) {
  Ride();
  Game().Player()->bulletData.bulletDamage = 0;  // a rocket that cannot win
  child.Tap("Spaceship/Holder/ShooterGame/Play");
  Chase(120);
  ASSERT_TRUE(Game().IsGameOver());
  EXPECT_EQ(Line("PlayerLine"), "Player - 0/50");
  // A shot that was still on its way strikes the wreck: that is no second game over, and the board goes up once.
  minigames::BulletData late;
  late.bulletType = minigames::BulletType::Enemy;
  const Ref<minigames::SpaceShooter_Bullet> shot = Game().Fire(Game().Player()->Position() + Vec3(1.5F, 0, 0), late);
  ASSERT_TRUE(shot);
  child.Wait(0.5F);
  EXPECT_FALSE(shot->IsFlying()) << "it struck";
  child.Wait(8);
  EXPECT_EQ(room.TimesHeard("fanfare"), 1);
  EXPECT_NEAR(BoardY(), kHiddenY, 0.01F);
  EXPECT_FALSE(Game().IsGameOver());
}

TEST_F(SpaceShooter, ShutMidwayTheBoardGoesUpAsItIsAndComesBackSoOverManyRides) {
  Ride();
  child.Tap("Spaceship/Holder/ShooterGame/Play");
  child.Wait(1);
  const Ref<SpaceShooter_MiniGame> playing = Game();
  OpenAndShut();
  child.Wait(2);
  EXPECT_NEAR(BoardY(), kHiddenY, 0.01F);
  EXPECT_EQ(Door().Game(), playing) << "a game put away midway is kept";
  const int shots = room.TimesHeard("shooter shot");
  child.Wait(1);
  EXPECT_TRUE(Game().IsInPlay());
  EXPECT_EQ(room.TimesHeard("shooter shot"), shots) << "out of sight, out of hearing";

  // Hidden, it plays on. Ended there, it is replaced where it is, and does not come down finished.
  Game().OnShipsDestroyed(true);
  child.Wait(3);
  EXPECT_NEAR(BoardY(), kHiddenY, 0.01F);
  const Ref<SpaceShooter_MiniGame> fresh = Door().Game();
  EXPECT_NE(fresh, playing);
  EXPECT_FALSE(fresh->IsGameOver());

  // Over many rides, each shut takes the board the other way, and it never stops between.
  for (int ride = 0; ride < 12; ++ride) {
    OpenAndShut();
    child.Wait(2);
    EXPECT_NEAR(BoardY(), ride % 2 == 0 ? kShownY : kHiddenY, 0.01F) << ride;
    EXPECT_EQ(Door().Game(), fresh);
  }
  // A shut while the board moves is ignored.
  OpenAndShut();
  child.Wait(0.8F);
  OpenAndShut();
  child.Wait(3);
  EXPECT_NEAR(BoardY(), kShownY, 0.01F);
  EXPECT_FALSE(Door().IsMoving());

  // A game that ends on its way up is replaced once it is up.
  child.Tap("Spaceship/Holder/ShooterGame/Play");
  OpenAndShut();
  child.Wait(0.8F);
  ASSERT_TRUE(Door().IsMoving());
  Game().OnShipsDestroyed(false);
  child.Wait(4);
  EXPECT_NEAR(BoardY(), kHiddenY, 0.01F);
  EXPECT_FALSE(Door().IsMoving());
  EXPECT_NE(Door().Game(), fresh);
  EXPECT_FALSE(Game().IsGameOver());
  EXPECT_EQ(room.FindAll("ShooterGame", Search::All).size(), 1U);
}

TEST_F(SpaceShooter, TheAgainButtonStartsAWholeNewGameAndNothingOfItIsSaved) {
  Ride();
  child.Tap("Spaceship/Holder/ShooterGame/Play");
  for (int second = 0; second < 30 && Game().Player()->Health() == Game().Player()->TotalHealth(); ++second) {
    child.Wait(1);
  }
  ASSERT_LT(Game().Player()->Health(), 50);
  EXPECT_NE(Line("PlayerLine").find("Player - "), std::string::npos);
  child.Tap("Spaceship/Holder/ShooterGame/Again");
  EXPECT_EQ(Line("PlayerLine"), "Player : 50/50");
  const float total = Game().Formation()->TotalHealth();
  EXPECT_EQ(Line("EnemyLine"), fmt::format("Enemy : {}/{}", total, total));
  EXPECT_TRUE(Game().IsInPlay());
  child.Wait(1);
  EXPECT_EQ(room.FindAll("Spaceship/Holder/ShooterGame", Search::All).size(), 1U);

  // Spare shots are used again: a long play makes only as many as are in flight at once.
  child.Wait(20);
  const int made = room.Find("Spaceship/Holder/ShooterGame/Bullets/InUse", Search::All).ChildCount() +
                   room.Find("Spaceship/Holder/ShooterGame/Bullets/Spare", Search::All).ChildCount();
  EXPECT_LT(made, 20);

  // Nothing of the game is written down; on return the hatch is open and the board up, with a fresh game.
  std::string saved;
  ReturnWithEditedFile(game, [&](Json& file) { saved = file.Dump(); });
  child.Wait(3);
  EXPECT_EQ(saved.find("Shooter"), std::string::npos);
  EXPECT_EQ(saved.find("ShipDoor"), std::string::npos);  // the seat is kept as a holder, its sitter by the drawer
  EXPECT_EQ(Door().currentState, 1);
  EXPECT_NEAR(BoardY(), kHiddenY, 0.01F);
  EXPECT_FALSE(Game().IsInPlay());
  child.LeaveAndReturn();
  EXPECT_NEAR(BoardY(), kHiddenY, 0.01F);
  EXPECT_EQ(room.FindAll("ShooterGame", Search::All).size(), 1U);
}

TEST_F(SpaceShooter, AFormationAsTallAsTheAreaStillTurnsFrameByFrame) {
  Ride();
  auto& formation = *Game().Formation();
  for (const auto& ship : formation.Ships()) ship->GetNode().Get<Collider>()->SetSize({1, 30});
  formation.SetBounds();
  formation.StartMove();
  child.Wait(1);  // without a wait at each target this would never return
  EXPECT_TRUE(formation.IsMoving());
}

}  // namespace
}  // namespace lumo
