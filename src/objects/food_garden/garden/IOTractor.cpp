/*
 * Gathers what a full-grown plant bears while the tractor is driven about by hand. Hovering over
 * the plant starts a harvest routine, which spawns a basket, asks the plant for its output and
 * sends the pieces off one per frame. Each piece then ends its flight on its own, and its callback
 * puts it in the basket. Separately, position updates turn the vehicle to face the way it goes.
 */
#include "objects/food_garden/garden/IOTractor.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/food_garden/garden/Farming.h"
#include "objects/library/containers/IOBasket.h"

namespace lumo::garden {

using namespace core;
using library::IOBasket;

namespace {
constexpr float kSetUpTime = 0.2F;   // seconds before the basket comes
constexpr float kBasketTime = 0.1F;  // and before the harvest flies into it
constexpr float kSpread = 0.3F;      // either side of the basket's middle
}  // namespace

LUMO_DEFINE(IOTractor);

void IOTractor::Init() {
  IOSimple::Init();
  id = ID::TRACTOR_HARVEST;
  onReleaseFilter.AddInteractors({ID::SEED, ID::GROWABLE});
  onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND});
  if (animator) animator->Play("anim0");
  oldpos = Position();
}

void IOTractor::OnSelected() {
  UseReach(*this, newCollider);
  if (animator && IsSelected()) animator->Play("anim1");
  if (smokeEffect) smokeEffect->Play();
  IOSimple::OnSelected();
}

void IOTractor::OnReleased() {
  UseTouchShape(*this);
  if (animator) animator->Play("anim0");
  if (smokeEffect) smokeEffect->Stop();
  IOSimple::OnReleased();
}

bool IOTractor::IsOverlapAABB(const IEntity& other) const { return ReachOverlaps(*this, other); }

// oldpos is the place where the distance was last exceeded, not the last position, so small shakes
// of the hand do not flip the tractor. Facing right with oldpos.x at 2, x = 1.6 changes nothing; x
// = 1.4 moves oldpos there and mirrors the scale; going on to 0.8 moves oldpos alone.
Vec3 IOTractor::OnPositionUpdate(Vec3 newPosition) {
  const bool left = newPosition.x < oldpos.x - kTurnDistance;
  const bool right = newPosition.x > oldpos.x + kTurnDistance;
  if (left || right) {
    oldpos = newPosition;
    if (left == isPointingRight) {
      isPointingRight = right;
      Vec3 scale = GetNode().LocalScale();
      scale.x = -scale.x;
      GetNode().SetLocalScale(scale);
    }
  }
  return IOSimple::OnPositionUpdate(newPosition);
}

bool IOTractor::OnHoverEnter(IEntity& interactor) {
  const Ref<IGrowable> plant = interactor.As<IGrowable>();
  if (plant && plant->GrowthCompleted() && !harvesting) {
    // Held until the routine ends, so that another plant passed on the way cannot restart it and
    // cut this harvest short.
    harvesting = true;
    Restart(harvest, HarvestFruits(plant));
    return true;
  }
  return IOSimple::OnHoverEnter(interactor);
}

Routine IOTractor::HarvestFruits(Ref<IGrowable> plant) {
  // Taken once, so basket and fruit meet at the same spot even if the tractor drives on.
  const Vec3 point = newCollider ? newCollider->GetNode().Position() : Position();
  co_await Seconds(kSetUpTime);
  Ref<IOBasket> made;
  if (basket) {
    // The basket is made by the child's harvest, so it is the child's.
    IOBasket& copy = Spawn(basket, point);
    copy.GetNode().SetRotation(kNoRotation);
    copy.OnReleased();
    made = &copy;
  }
  co_await Seconds(kBasketTime);
  const std::vector<Ref<IObject>> output = plant ? plant->GetEatableOutput() : std::vector<Ref<IObject>>();
  for (const Ref<IObject>& piece : output) {
    // What a finger holds stays in the hand.
    if (!piece || piece->IsSelected()) continue;
    piece->belongsToChild = true;
    // Taken off the plant before it flies, or it would shrink along with it: once no fruit hangs
    // there, the plant withers.
    piece->SetParent(nullptr);
    LerpFunction flight = LerpFunction::GetLerpFunction(Ease::linear, kFlightStep);
    flight.OnFinish = [made](IObject& arrived) { OnFruitsMoved(arrived, made); };
    piece->MoveTo(point + Vec3(Random().Range(-kSpread, kSpread), 0, 0), flight);
    co_await NextFrame();
  }
  harvesting = false;
}

void IOTractor::OnFruitsMoved(IObject& piece, const Ref<IOBasket>& into) {
  piece.OnReleased();
  // The release may have put the piece in the basket already, in which case it is not handed over
  // again.
  if (into && piece.parent != into) into->OnHandleInteractee(piece);
}

}  // namespace lumo::garden
