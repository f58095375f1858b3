/*
 * Decides what may stay round a plane and walks people up to it. The restricted floor and wall
 * share one rule: luggage and carts stay, a person is shrunk to 0.4 and passed to something nearer
 * if that will take them, and the rest slides out through SendOut. The walkway takes only people,
 * holds them as its children and leads them past its checkpoints in a routine, which stops as soon
 * as the person has another parent.
 */
#include "objects/transport/apron/Airside.h"

#include <algorithm>

#include "characters/CharacterBehaviour.h"
#include "characters/CharacterWeirdBehaviour.h"
#include "core/surfaces/LetFall.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"
#include "objects/transport/apron/Luggage.h"

namespace lumo::apron {

using namespace core;
using characters::CharacterBehaviour;

LUMO_DEFINE(IERestrictedArea);
LUMO_DEFINE(IERestrictedWall);
LUMO_DEFINE(IEWayToFlight);
LUMO_DEFINE(IOPlaneDoor);

namespace {

constexpr float kAirsideScale = 0.4F;
constexpr float kSendOutSpread = 5;  // how far left of the return point a thing may come to rest
constexpr float kSendOutDepth = 5;
constexpr float kSendOutStep = 0.1F;
constexpr float kFirstStepWait = 0.5F;  // seconds
constexpr float kPerCheckpoint = 5;     // seconds

bool MayStayAirside(const IObject& thing) {
  return thing.GetNode().Get<IOLuggage>() || thing.GetNode().Get<IOTrolleyConnect>();
}

void ScaleWhole(CharacterBehaviour& character, float scale) {
  if (characters::CharacterWeirdBehaviour* weird = character.weirdBehaviour.Get()) {
    weird->ScaleEntireCharacter(scale, scale, 0);
  }
}

/// A person carried airside has the restricted floor or wall as its partner, so these hand it on to what stands in
/// front of them there, such as the stairs, as a release would have.
bool HandToNearer(IObject& person, const IEntity& airside) {
  for (const Ref<IEntity>& entity : person.GetCastedInteractors()) {
    // A smaller z is nearer the viewer. For a floor at z 5, stairs at 3 are tried, while things at
    // 5 or 7 are passed over. The other restricted surface is skipped as well, or floor and wall
    // could hand the person to and fro without end.
    if (entity.Get() == &airside || entity->Position().z >= airside.Position().z) continue;
    if (entity->As<IERestrictedArea>() || entity->As<IERestrictedWall>()) continue;
    if (person.onReleaseFilter.IsMatch(entity->id) && person.SettleOn(*entity)) return true;
  }
  return false;
}

}  // namespace

void SendOut(IObject& thing, const Ref<Node>& moveToPos) {
  const Vec3 to = moveToPos ? moveToPos->Position() : thing.StartPosition;
  const float along = Random().Range(0.0F, kSendOutSpread);
  // With a return point at x 12 the thing comes to rest somewhere from 7 to 12, so that several
  // sent out don't pile up on one spot. OnReleased at the end lets it settle there like something
  // just let go.
  thing.MoveTo({to.x - along, to.y, to.z + kSendOutDepth},
               {.function = Ease::linear, .step = kSendOutStep, .OnFinish = &IObject::OnReleased});
}

// The floor

bool IERestrictedArea::OnHandleInteractee(IObject& interactee) {
  if (MayStayAirside(interactee)) return true;
  if (const Ref<CharacterBehaviour> character = interactee.GetNode().Get<CharacterBehaviour>()) {
    ScaleWhole(*character, kAirsideScale);
    // Once something nearer has taken the person, the floor's own handling must not run, or it
    // would claim them a second time.
    if (HandToNearer(interactee, *this)) return true;
    IEMainGround::OnHandleInteractee(interactee);
    return true;
  }
  SendOut(interactee, moveToPos);
  return true;
}

void IERestrictedArea::OnCharacterEnter(CharacterBehaviour& character) { ScaleWhole(character, kAirsideScale); }
void IERestrictedArea::OnCharacterExit(CharacterBehaviour& character) { ScaleWhole(character, 1); }

// The wall

bool IERestrictedWall::OnHandleInteractee(IObject& interactee) {
  if (MayStayAirside(interactee)) {
    IEWall::OnHandleInteractee(interactee);
    return true;
  }
  if (const Ref<CharacterBehaviour> character = interactee.GetNode().Get<CharacterBehaviour>()) {
    ScaleWhole(*character, kAirsideScale);
    if (HandToNearer(interactee, *this)) return true;
    IEWall::OnHandleInteractee(interactee);
    return true;
  }
  SendOut(interactee, moveToPos);
  return true;
}

void IERestrictedWall::OnCharacterEnter(CharacterBehaviour& character) { ScaleWhole(character, kAirsideScale); }
void IERestrictedWall::OnCharacterExit(CharacterBehaviour& character) { ScaleWhole(character, 1); }

// The walkway

void IEWayToFlight::Init() {
  // Without a room or a plane door this stays null, and people walk up without opening anything.
  door = iSystem ? iSystem->GetNode().GetInChildren<IOPlaneDoor>(Search::All) : nullptr;
  IEGroundSurface::Init();
}

bool IEWayToFlight::OnHandleInteractee(IObject& interactee) {
  if (!interactee.GetNode().Get<CharacterBehaviour>()) return false;
  child = interactee;
  IEGroundSurface::OnHandleInteractee(interactee);
  // Out of reach of fingers during the walk; MoveToPlane switches it on again at the end. The
  // parent must be set before the routine starts, as the routine takes any other parent as a sign
  // to stop.
  interactee.TouchCollider().SetEnabled(false);
  interactee.SetParent(this);
  interactee.MoveToLocal(placedPos);
  Start(MoveToPlane(interactee));
  return true;
}

Routine IEWayToFlight::MoveToPlane(Ref<IObject> character) {
  co_await Seconds(kFirstStepWait);
  for (const Ref<Node>& point : checkPoints) {
    if (!character || !point) continue;
    for (float t = 0; t <= kPerCheckpoint; co_await NextFrame()) {
      if (!character || character->parent.Get() != this) co_return;
      t += kFrameTime;
      const Vec3 at = character->Position();
      // Each frame covers a share of the way left that grows with t, so the walk starts gently.
      // About 61% is left after 1 second, 14% after 2 and 1% after 3. The loop still runs its full
      // 5 seconds, so two checkpoints take about 10.
      character->GetNode().SetPosition(at + (point->Position() - at) * std::clamp(t * kFrameTime, 0.0F, 1.0F));
    }
    if (!character) co_return;
    const Vec3 scale = character->GetNode().LocalScale();
    if (scaledownCharacter && scale.x == 1 && scale.y == 1) {
      if (const Ref<CharacterBehaviour> person = character->GetNode().Get<CharacterBehaviour>()) {
        ScaleWhole(*person, kAirsideScale);
      }
    }
    // Tested after each checkpoint, so the door opens at the first one reached, and a door already
    // open is left alone.
    if (door && door->currentState == 0) {
      door->currentState = 1;
      door->UpdateState();
    }
  }
  // Checked once more, because the last wait for a frame may have seen the person removed or moved
  // to another parent.
  if (!character || character->parent.Get() != this) co_return;
  character->TouchCollider().SetEnabled(true);
  LetLoose(*character);
}

}  // namespace lumo::apron
