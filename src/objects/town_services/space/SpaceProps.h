#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"
#include "objects/library/seats/IOChair.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::services {

/// A planet of the model, which drifts sideways and comes round again at the far side of its box.
class PlanetMovement : public Component {
  LUMO_COMPONENT(PlanetMovement, Component, speed)

 public:
  static constexpr float kOverhang = 2;  // how far past the box's edge it goes before it comes round

  void SetUpBoundary(Rect box) { bounds = box; }

  /// One frame of drift.
  void MovePlanet(Vec3 dir);

  float speed = 1;
  Rect bounds;
};

/// A model of the planets, which drift while it is switched on; the sky behind them slides along.
class IOPlanetarySystem : public core::IOSimpleTap {
  LUMO_COMPONENT(IOPlanetarySystem, IOSimpleTap, planets, spaceBg, boxCollider)

 public:
  static constexpr float kTurnChance = 0.75F;  // that a switch reverses the drift
  static constexpr float kSkySpeed = 0.05F;    // picture widths a second

  void Init() override;
  void IUpdate() override;
  void UpdateState() override;

  std::vector<Ref<PlanetMovement>> planets;
  Ref<SpriteRenderer> spaceBg;
  Ref<Collider> boxCollider;  // where the planets come round
  bool movePlanets = false;
  Vec3 moveDirection{1, 0, 0};
  float bgScroll = 0;
  int dir = 1;
};

/// A seat that takes whatever is put on it, and flushes whenever anything leaves it.
class SpaceToilet : public library::IOChair {
  LUMO_COMPONENT(SpaceToilet, library::IOChair, _animator, holds(GetNode, "children"))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  Ref<Animator> _animator;  // its own, if none is given
};

/// The game that shuffles the planets, which a planet tells when it is back in its place.
class ISolarSystemGame {
 public:
  virtual ~ISolarSystemGame() = default;

  /// Where a carried planet may go.
  virtual Rect PlayArea() const = 0;

  /// What a planet goes back under when it was let go in a wrong place.
  virtual Ref<Node> Panel() const = 0;
  virtual void EndGame() = 0;
};

/// The outline of a planet, where it belongs.
class IOPlanet_position : public core::IObject {
  LUMO_COMPONENT(IOPlanet_position, IObject, position_number)

 public:
  void Init() override;

  int position_number = 0;
};

/// A planet of the solar-system game. It stays put until the game frees it, and goes back where it was picked up
/// unless it is let go on its own outline.
class IOPlanet : public core::IObject {
  LUMO_COMPONENT(IOPlanet, IObject, planet_number, planetPiced, planetPlaced)

 public:
  void Init() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  bool OnHandleInteractor(IEntity& interactor) override;
  /// Let go anywhere but in its own place, it goes back under its panel to where it was picked up.
  void OnReleased() override;

  int planet_number = 0;
  Ref<IOPlanet_position> newpos;
  Vec3 oldpos{0};
  Sound planetPiced;
  Sound planetPlaced;
  Ref<ISolarSystemGame> game;  // the room's game that shows this planet's panel
};

}  // namespace lumo::services
