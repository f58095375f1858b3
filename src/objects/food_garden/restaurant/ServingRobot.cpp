/*
 * Walks a robot figure along a list of stops when one is tapped. A stop passes its tap to the
 * controller that Init gave it, which starts MoveRobotTo; that runs one Leg for each neighbouring
 * stop on the way, and SetCurrentDias then settles the figure exactly. _currentDias is the last
 * stop reached and legTo the one being walked to, and together they let a new tap take over a walk
 * midway.
 */
#include "objects/food_garden/restaurant/ServingRobot.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/surfaces/IEMainGround.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "shell/SceneBuilder.h"

namespace lumo::restaurant {

using namespace core;

LUMO_DEFINE(IEPathFollowRobot);
LUMO_DEFINE(IORobotDias);

namespace {

constexpr float kArrived = 0.25F;  // units from a stop
constexpr float kInFront = 0.1F;   // of the stop it stands on

}  // namespace

void IEPathFollowRobot::Init() {
  id = ID::PATH_FOLLOW_ROBOT;
  onReleaseFilter = IFilter();
  if (robot && !diases.empty() && diases.front()) {
    // Must be measured before SetCurrentDias moves the figure. With the figure at (3, 2) and the
    // first stop at (2, 0) it is (1, 2), so a stop at (7, 0) puts the figure at (8, 2).
    _robotOffset = Vec2(robot->Position()) - Vec2(diases.front()->Position());
    _robotAnimator = robot->Get<Animator>();
  }
  for (const Ref<IORobotDias>& stop : diases) {
    if (stop) stop->controller = this;
  }
  if (!shell::SceneBuilder::IsSceneLoading()) SetCurrentDias(0);
  tapSound = SoundManager::GetAudioKey(tapSound, "RestaurantScene_Robot");
}

Vec3 IEPathFollowRobot::Spot(int stop) const {
  const Vec3 at = diases[stop]->Position();
  return {Vec2(at) + _robotOffset, at.z - kInFront};
}

bool IEPathFollowRobot::IsOn(int stop) const {
  return robot && glm::distance(Vec2(robot->Position()), Vec2(Spot(stop))) <= kArrived;
}

void IEPathFollowRobot::SetCurrentDias(int index) {
  if (!robot || index < 0 || index >= std::ssize(diases) || !diases[index]) return;
  robot->SetPosition(Spot(index));
  _currentDias = index;
}

void IEPathFollowRobot::OnDiasTapped(const IORobotDias& stop) {
  const auto found = std::ranges::find_if(diases, [&](const Ref<IORobotDias>& each) { return each.Get() == &stop; });
  if (found == diases.end() || !robot) return;
  const int target = static_cast<int>(found - diases.begin());
  if (target == _currentDias && legTo < 0) return;
  // One walk at a time: two would pull the robot to and fro for ever.
  Restart(walk, MoveRobotTo(target));
}

// If the robot has left stop 2 for 3, a tap on 4 gives 1 * 2 > 0, so it goes on through 3. A tap
// on 1 gives 1 * -1, so it returns to 2 first; a tap on 2 gives 0, and it goes back and ends
// there.
Routine IEPathFollowRobot::MoveRobotTo(int target) {
  PlaySound(tapSound);
  if (_robotAnimator) _robotAnimator->SetTrigger("Tap");
  // Cut short between two stops, it first goes back to the one it left, unless the new stop lies ahead.
  if (legTo >= 0 && (legTo - _currentDias) * (target - _currentDias) <= 0) co_await Leg(_currentDias);
  const int step = target > _currentDias ? 1 : -1;
  for (int i = _currentDias; i != target;) {
    i += step;
    co_await Leg(i);
    SetCurrentDias(i);
  }
  // Reset only when a walk completes, so one cut short leaves its goal for the next to read.
  legTo = -1;
  if (_robotAnimator) _robotAnimator->SetTrigger("Idle");
  if (iSystem) iSystem->Audio->Stop();
}

Routine IEPathFollowRobot::Leg(int stop) {
  legTo = stop;
  const Vec3 from = robot->Position();
  const Vec3 to = Spot(stop);
  // The two minimums prevent a division by zero; a leg of 5 units at speed 10 takes 0.5 seconds.
  const float legTime = std::max(glm::distance(from, to) / std::max(robotSpeed, 0.01F), kFrameTime);
  for (float elapsed = 0; glm::distance(Vec2(robot->Position()), Vec2(to)) > kArrived;) {
    co_await NextFrame();
    if (!robot) co_return;
    elapsed += kFrameTime;
    const Vec2 at = Lerp(Vec2(from), Vec2(to), std::clamp(elapsed / legTime, 0.0F, 1.0F));
    float z = to.z;
    // It sorts among the room's things as it walks.
    if (iSystem && iSystem->mainGround && robotCollider)
      z = iSystem->mainGround->GetZOrder(robotCollider->Bounds().min.y);
    robot->SetPosition({at, z});
  }
}

void IORobotDias::Init() {
  isStatic = true;
  id = ID::ROBOT_DIAS;
  // The robot still walks through such a stop; it just can't be called there by touch.
  if (!touchEnabled) TouchCollider().SetEnabled(false);
}

Ref<IObject> IORobotDias::OnPointerDrag(Vec2 /*worldPoint*/, int finger) {
  if (finger == draggingPointerId) draggingPointerId = EMPTY;
  return nullptr;
}

bool IORobotDias::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (controller) controller->OnDiasTapped(*this);
  return true;
}

}  // namespace lumo::restaurant
