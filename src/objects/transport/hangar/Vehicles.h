#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "objects/library/seats/IOChair.h"

namespace lumo {
class Collider;
}

namespace lumo::hangar {

/// The seat in a car: whoever sits there takes the driver's size, the door shuts, the car drives, stops and opens
/// again, and the driver is free to get out.
class IODriverSeat : public library::IOChair {
  LUMO_COMPONENT(IODriverSeat, library::IOChair, carAnimator, doorAnimator, charScaleSize)

 public:
  bool OnHandleInteractee(core::IObject& object) override;
  void IUpdate() override;
  void OnChildRemoved(core::IEntity& removed) override;

  bool IsDriving() const { return static_cast<bool>(drive); }

  Ref<Animator> carAnimator;
  Ref<Animator> doorAnimator;
  Vec3 charScaleSize{1};

 private:
  Routine Drive();

  Ref<core::IObject> character;
  RoutineHandle drive;
};

/// A floor toy pushed sideways by a finger; its wheels roll with the way it goes.
class IOCar : public core::IOSimple {
  LUMO_COMPONENT(IOCar, core::IOSimple)

 public:
  void Init() override;
  void IUpdate() override;
  void OnSelected() override {}
  void OnReleased() override { IObject::OnReleased(); }

 private:
  std::vector<Ref<Collider>> wheels;
};

}  // namespace lumo::hangar
