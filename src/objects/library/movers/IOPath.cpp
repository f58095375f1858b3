/*
 * Moves each dropped object along a curve with a routine of its own. The ride joins the curve at
 * the nearest point or, with `followFromStart`, glides to its beginning first. Both kinds advance
 * by distance each frame and raise events at the start and the end.
 */
#include "objects/library/movers/IOPath.h"

#include "core/surfaces/IEMainGround.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Bezier.h"
#include "engine/scene/Define.h"

namespace lumo::library {

using namespace core;

namespace {

constexpr float kStartDelay = 0.1F;  // seconds
constexpr float kGlideStep = 0.1F;   // of the way to the start, each frame

}  // namespace

LUMO_DEFINE(IOPath);
LUMO_DEFINE(IOPathRider);

bool IOPath::OnHandleInteractee(IObject& interactee) {
  interactee.SetParent(this);
  // What was left lying on the path has had its ride.
  if (iSystem->IsRestoring()) return true;
  // The handle is kept under the rider's id, so that OnChildRemoved can stop the ride when the
  // object is taken off.
  child.Add(interactee, Start(followFromStart ? FollowPathFromStart(interactee) : FollowPath(interactee)));
  return true;
}

void IOPath::SetOff(IObject& rider, std::string_view state) const {
  if (animator) animator->Replay(state);
  OnPathStarted.Raise(rider);
}

Routine IOPath::FollowPath(Ref<IObject> rider) {
  co_await Seconds(kStartDelay);
  if (!rider) co_return;
  float distance = pathCurve->ClosestDistance(rider->Position());
  SetOff(*rider, "MovingBelt");
  for (const float length = pathCurve->Length(); distance <= length && rider;) {
    distance += kFrameTime * speedLimit;
    rider->SetPosition(WithZ(pathCurve->PointAtDistance(distance), Position().z - 1));
    co_await NextFrame();
  }
  // A rider that vanished on the way ends the loop too, but raises no completion.
  if (rider) OnPathCompleted.Raise(*rider);
}

Routine IOPath::FollowPathFromStart(Ref<IObject> rider) {
  rider->MoveTo(pathCurve->PointAtDistance(0), {Ease::linear, kGlideStep});
  // The animation and the start event wait for the glide, during which the rider may vanish.
  co_await rider->moveRoutine;
  if (!rider) co_return;
  SetOff(*rider, "anim1");
  const float length = pathCurve->Length();
  for (float distance = 0; distance <= length && rider;) {
    const Vec3 point = pathCurve->PointAtDistance(distance);
    distance += kFrameTime * speedLimit;
    // Depth is worked out anew each frame from the rider's bottom, since that rises and falls with
    // the curve.
    rider->SetPosition(WithZ(point, iSystem->mainGround->GetZOrder(rider->Bottom())));
    OnPathFollowing.Raise(distance / length, *rider);
    co_await NextFrame();
  }
  if (rider) OnPathCompleted.Raise(*rider);
}

void IOPathRider::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({ID::PATH_FOLLOWER});
}

}  // namespace lumo::library
