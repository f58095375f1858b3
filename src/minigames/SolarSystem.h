#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Template.h"
#include "objects/town_services/space/SpaceProps.h"

namespace lumo {
class ParticleSystem;
}

namespace lumo::library {
class IOAnimatedDoor;
}

namespace lumo::minigames {

/// The outline of a planet's place, shown while that planet waits at the side.
class PlanetSilvet : public core::IObject {
  LUMO_COMPONENT(PlanetSilvet, IObject)

 public:
  void Init() override {}
};

/// The panel of planets in their orbits. Lists are index-aligned: outline i and place i belong to planet i. There are
/// no more waiting spots than planets.
class Planet_Placement : public core::IObject {
  LUMO_COMPONENT(Planet_Placement, IObject, planets, silvets, planet_position, random_position)

 public:
  void Init() override;
  /// Taps on the panel stop here and do not reach the room behind it.
  bool OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) override { return true; }

  /// Puts every planet in its place, then takes one out to each waiting spot, each a different one.
  void Placement();

  std::vector<Ref<services::IOPlanet>> planets;
  std::vector<Ref<PlanetSilvet>> silvets;
  std::vector<Ref<services::IOPlanet_position>> planet_position;
  std::vector<Ref<Node>> random_position;
  int random = 0;                        // the last drawn planet
  Ref<services::ISolarSystemGame> game;  // the game that shows this panel
};

/// The opener of the planets' panel, and the game itself: a tap slides the panel down, and once every planet is back
/// in its place, or the panel's cross is tapped, it slides up and is shuffled for the next time.
class SolarSystem_minigame : public core::IObject, public services::ISolarSystemGame {
  LUMO_COMPONENT(SolarSystem_minigame, IObject, startposition, endposition, minigame, coll, SucessSound, waitForSec)

 public:
  static constexpr float kPause = 0.5F;   // seconds before the panel starts moving
  static constexpr float kSlide = 0.3F;   // of the way a frame, times the frame time
  static constexpr float kHideAfter = 4;  // seconds after it starts up

  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Rect PlayArea() const override;
  Ref<Node> Panel() const override;
  /// Ends the game once every planet of the panel is in its place.
  void EndGame() override;
  /// Sends the panel away, finished or not. Once it is on its way, asking again does nothing.
  void CloseSolarSystemMiniGame();

  bool IsShown() const;
  bool IsClosing() const { return static_cast<bool>(lerpup); }

  Ref<Node> startposition;
  Ref<Node> endposition;
  Ref<Planet_Placement> minigame;
  Ref<Collider> coll;
  Sound SucessSound;
  float waitForSec = 2;

 protected:
  /// The panel goes to its start, hidden, and is shuffled a while later.
  void TakePanel();
  /// Shows the panel and slides it down.
  void OpenPanel();
  virtual Routine LerpUp();
  Routine Shuffle();
  Routine LerpDown();
  void SlideTo(const Ref<Node>& marker) const;

  RoutineHandle cor1;
  RoutineHandle lerpdown;
  RoutineHandle lerpup;
};

/// The cross on the planets' panel.
class CloseSolarSystemMiniGame : public core::IObject {
  LUMO_COMPONENT(CloseSolarSystemMiniGame, IObject, minigame, tapSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<SolarSystem_minigame> minigame;
  Sound tapSound;
};

/// A cabinet of robots to be put together. Each tap slides down the next robot's board; once it is done or closed, a
/// robot stands behind the cabinet's door, which opens. The board is not used again once all have been played.
class RobotMinigame : public SolarSystem_minigame {
  LUMO_COMPONENT(RobotMinigame, SolarSystem_minigame, robot, robots_to_be_instantiated, door, poof, reducesize,
                 holds(GetNode, "children"))

 public:
  static constexpr float kPoofAfter = 2;     // seconds after the board starts up
  static constexpr float kHideBoard = 2.5F;  // seconds after that

  void Init() override;
  void OnChildRemoved(IEntity& child) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  std::vector<Ref<Planet_Placement>> robot;  // played in this order
  std::vector<Template<core::IObject>> robots_to_be_instantiated;
  Ref<library::IOAnimatedDoor> door;
  Ref<ParticleSystem> poof;
  bool reducesize = false;
  int random = 0;  // the next board
  Ref<core::IObject> instantiatedrobots;

 protected:
  Routine LerpUp() override;

 private:
  void StepDoor() const;
};

}  // namespace lumo::minigames
