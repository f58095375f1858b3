#pragma once

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "engine/ui/PointerArea.h"

namespace lumo::hangar {

class IOFly;

/// A screen button that is held: pressed from a finger's touch until that finger is lifted or slides off.
class JoystickButtonEvent : public PointerArea {
  LUMO_COMPONENT(JoystickButtonEvent, PointerArea)

 public:
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnUpdate() override;
  void OnDisable() override;

  bool Ispressed = false;
};

/// A toy drone. A touch switches it on and shows the flight buttons; the stop button lands it where it is.
class IODrone : public core::IObject {
  LUMO_COMPONENT(IODrone, core::IObject, tapSound, isPointing, isRightPointing, isMoving,
                 saved(state, "state", Within{0, 1}))

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  void OnRestored() override;

  /// The landing, run by the controller.
  Routine OnStop();

  bool IsOn() const { return state == 1; }

  Sound tapSound;
  bool isPointing = false;       // its picture faces a side, and turns
  bool isRightPointing = false;  // it faces right now
  bool isMoving = false;         // it leans the way it flies

 private:
  friend class IOFly;

  void Link();
  Routine Initializing();

  int state = 0;  // 1 while it is on
  Ref<Animator> flyingAnim;
  Ref<IOFly> fly;
  Sound onStopSFX;
};

/// The flight controller of a room: its buttons fly whichever drone was switched on last.
class IOFly : public core::IObject {
  LUMO_COMPONENT(IOFly, core::IObject, canvas, buttonUp, buttonDown, buttonLeft, buttonRight, StopFlying)

 public:
  void Init() override;
  void IUpdate() override;

  /// Bound to the stop button.
  void StopFlying();

  void Fly(IODrone& drone);
  bool ShowsButtons() const { return canvas && canvas->IsActiveSelf(); }
  Ref<IODrone> Drone() const { return droneFly; }

  Ref<Node> canvas;  // the layer with the buttons
  Ref<JoystickButtonEvent> buttonUp;
  Ref<JoystickButtonEvent> buttonDown;
  Ref<JoystickButtonEvent> buttonLeft;
  Ref<JoystickButtonEvent> buttonRight;

  float leftLimit = 0, rightLimit = 0, bottomLimit = 0, topLimit = 0;  // the flight area

 private:
  friend class IODrone;

  void Steer(IODrone& drone, Vec3 direction, bool sideways);

  Ref<IODrone> droneFly;
};

}  // namespace lumo::hangar
