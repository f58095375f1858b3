#pragma once

#include "objects/transport/hangar/HangarTool.h"

namespace lumo::hangar {

/// The plane's fuel box: it shows whether a tool is filling it.
class IOFuelBox : public core::IObject {
  LUMO_COMPONENT(IOFuelBox, core::IObject, saved(states, "state", AsText, Within{0, 1}))

 public:
  void Init() override;
  void StateChange(int value);

  int State() const { return states; }

 private:
  int states = 0;  // 0 idle, 1 filling
  Ref<Animator> animator;
};

/// A tool that fills the fuel box for as long as it is held over it.
class FuelTool : public HangarTool {
  LUMO_COMPONENT(FuelTool, HangarTool, fuelingSound)

 public:
  void Init() override;

  Sound fuelingSound;

 protected:
  bool Take(core::IEntity& partner) override;
  bool HasTarget() const override { return static_cast<bool>(instance); }
  void Work() override;
  void Idle() override;

 private:
  Ref<IOFuelBox> instance;
  bool isFilling = false;  // it has set a box filling
};

/// The fuel pump's nozzle, which glides back to the pump when it is let go.
class IOGasHandle : public FuelTool {
  LUMO_COMPONENT(IOGasHandle, FuelTool)

 public:
  void Init() override;
};

/// Tilts while it is carried and drips from its spout; it stays where it is put down.
class IOOilCan : public FuelTool {
  LUMO_COMPONENT(IOOilCan, FuelTool, rotation, liquid, liquidTransform)

 public:
  void Init() override;
  void IUpdate() override;
  Ref<core::IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<core::IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  float rotation = 30;  // the pouring tilt, in degrees
  Template<> liquid;    // one drop
  Ref<Node> liquidTransform;

 private:
  void Tilt();
  void LiquidDrop() const;

  Quat toRotation = kNoRotation;
  float interval = -1;  // since the last drop; -1 is one due at once
};

}  // namespace lumo::hangar
