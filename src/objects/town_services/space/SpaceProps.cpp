/*
 * Runs a model of drifting planets, a seat that flushes, and the pieces of a planet puzzle. The
 * model hands its box to its planets once, then moves them and the sky each frame while it is
 * switched on. A puzzle planet notes its position when pressed; on release it is either fixed to
 * the outline of its number or sent back to that position, and isStatic tells the two cases apart.
 */
#include "objects/town_services/space/SpaceProps.h"

#include "core/LerpFunction.h"
#include "core/entities/RestPoint.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(PlanetMovement);
LUMO_DEFINE(IOPlanetarySystem);
LUMO_DEFINE(SpaceToilet);
LUMO_DEFINE(IOPlanet_position);
LUMO_DEFINE(IOPlanet);

void PlanetMovement::MovePlanet(Vec3 d) {
  const float v = kFrameTime * speed;
  Vec3 at = GetNode().Position();
  at.x += v * d.x;
  // Shifting by the whole width, instead of setting the far edge, keeps the overshoot. In a box
  // from 0 to 10, a planet drifting left to -2.1 comes back at 7.9, and one drifting right to 12.1
  // at 2.1.
  if (d.x < 0 && at.x < bounds.min.x - kOverhang) at.x += bounds.Width();
  if (d.x >= 0 && at.x > bounds.max.x + kOverhang) at.x -= bounds.Width();
  at.y += v * d.y;
  at.z += v * d.z;
  GetNode().SetPosition(at);
}

void IOPlanetarySystem::Init() {
  if (boxCollider) {
    for (const Ref<PlanetMovement>& planet : planets) {
      if (planet) planet->SetUpBoundary(boxCollider->ShapeBounds());
    }
  }
  IOSimpleTap::Init();
}

void IOPlanetarySystem::IUpdate() {
  IOSimpleTap::IUpdate();
  if (movePlanets) {
    for (const Ref<PlanetMovement>& planet : planets) {
      if (planet) planet->MovePlanet(moveDirection);
    }
    bgScroll += kFrameTime * static_cast<float>(dir) * -kSkySpeed;
  }
  if (spaceBg) spaceBg->material.scroll.x = bgScroll;
}

void IOPlanetarySystem::UpdateState() {
  IOSimpleTap::UpdateState();
  movePlanets = currentState == 1;
  // The draw is made on switching off as well as on. With one call per switch, the next run goes
  // the other way with a chance of 2 * 0.75 * 0.25 = 0.375.
  if (Random().Chance(kTurnChance)) dir = -dir;
  moveDirection = Vec3(static_cast<float>(dir), 0, 0);
}

void SpaceToilet::Init() {
  IOChair::Init();
  if (!_animator) _animator = animator;
}

bool SpaceToilet::OnHandleInteractee(IObject& interactee) {
  // Something that itself carries this seat is refused, since taking it as a child would close a
  // loop in the node tree.
  if (GetNode().IsWithin(interactee.GetNode())) return false;
  interactee.SetParent(this);
  interactee.MoveToLocal(restPoint - RestPoint::OffsetOf(interactee));
  return true;
}

void SpaceToilet::OnChildRemoved(IEntity& /*child*/) {
  if (_animator) _animator->Replay("flush");
}

void IOPlanet_position::Init() { id = ID::PLANET_POSITION; }

void IOPlanet::Init() {
  id = ID::PLANET;
  // Emptied first, so that an outline is the one thing a planet's release can match.
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::PLANET_POSITION});
  isStatic = true;
  oldpos = Position();
  planetPiced = SoundManager::GetAudioKey(planetPiced, "");
  planetPlaced = SoundManager::GetAudioKey(planetPlaced, "");
}

Vec3 IOPlanet::OnPositionUpdate(Vec3 newPosition) {
  if (game) {
    const Rect area = game->PlayArea();
    newPosition.x = std::clamp(newPosition.x, area.min.x, area.max.x);
    newPosition.y = std::clamp(newPosition.y, area.min.y, area.max.y);
  }
  newPosition.z = Position().z;
  return IObject::OnPositionUpdate(newPosition);
}

Ref<IObject> IOPlanet::OnPointerDown(Vec2 worldPoint, int pointerId) {
  oldpos = Position();
  if (planetPiced) PlaySound(planetPiced);
  return IObject::OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> IOPlanet::OnPointerUp(Vec2 worldPoint, int pointerId) {
  if (!isStatic && planetPlaced) PlaySound(planetPlaced);
  return IObject::OnPointerUp(worldPoint, pointerId);
}

void IOPlanet::OnReleased() {
  // This has to come before the isStatic test, because OnHandleInteractor sets that flag when an
  // outline takes the planet.
  IObject::OnReleased();
  if (isStatic) return;  // in its place
  // Neither on the floor nor loose in the room: a planet lying there would be saved, and float on after its panel.
  StopFloating();
  isInsideWater = false;
  if (game) {
    if (const Ref<Node> panel = game->Panel()) GetNode().SetParent(panel);
  }
  MoveTo(oldpos, LerpFunction::GetLerpFunction(Ease::linear, 5 * kFrameTime));
}

bool IOPlanet::OnHandleInteractor(IEntity& interactor) {
  const Ref<IOPlanet_position> place = interactor.As<IOPlanet_position>();
  if (interactor.id == ID::PLANET_POSITION && place && place->position_number == planet_number) {
    newpos = place;
    SetParent(place);
    MoveTo(place->Position());
    SetLocalPosition(Vec3(0, 0, -0.01F));
    if (planetPlaced) PlaySound(planetPlaced);
    // Set before the game is told, so that this planet already counts as placed. EndGame is called
    // for each planet placed, not just for the last.
    isStatic = true;
    if (game) game->EndGame();
    return true;
  }
  return false;  // the release sends it back
}

}  // namespace lumo::services
