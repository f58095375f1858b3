#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo {
class Animator;
class Collider;
}  // namespace lumo

namespace lumo::restaurant {

class IORobotDias;

/// A robot that walks along a row of stops, one after another, to whichever stop is tapped.
class IEPathFollowRobot : public core::IEntity {
  LUMO_COMPONENT(IEPathFollowRobot, core::IEntity, robot, robotCollider, robotSpeed, diases, tapSound)

 public:
  void Init() override;

  /// Sets off for that stop; a walk under way is given up where the robot stands.
  void OnDiasTapped(const IORobotDias& stop);

  int CurrentDias() const { return _currentDias; }

  /// Puts the robot on that stop at once.
  void SetCurrentDias(int index);

  bool IsWalking() const { return static_cast<bool>(walk); }

  Ref<Node> robot;  // the figure that walks
  Ref<Collider> robotCollider;
  float robotSpeed = 10;  // units a second
  std::vector<Ref<IORobotDias>> diases;
  Sound tapSound;

 private:
  Routine MoveRobotTo(int target);
  Routine Leg(int stop);
  Vec3 Spot(int stop) const;
  bool IsOn(int stop) const;

  Ref<Animator> _robotAnimator;
  Vec2 _robotOffset{0};  // from the stop it stands on to the figure
  int _currentDias = 0;
  int legTo = -1;  // the stop the figure is walking to, if it is between two
  RoutineHandle walk;
};

/// A stop of the robot's; a tap calls the robot to it.
class IORobotDias : public core::IObject {
  LUMO_COMPONENT(IORobotDias, core::IObject, touchEnabled)

 public:
  void Init() override;
  /// Never dragged: it lets the finger go, or it would count as held by a finger that has left it.
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  bool touchEnabled = true;
  Ref<IEPathFollowRobot> controller;
};

}  // namespace lumo::restaurant
