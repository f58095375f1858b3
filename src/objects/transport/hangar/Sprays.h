#pragma once

#include <optional>

#include "objects/transport/hangar/HangarTool.h"

namespace lumo::hangar {

class IOAirplane;

/// A spray with a small tank, which washes or foams the plane while it is held over it. Every five seconds of spraying
/// lower the tank by a step, and a tap on its filler raises it again.
class TankSpray : public HangarTool {
  LUMO_COMPONENT(TankSpray, HangarTool, waterTransform, starts, end, waterFill, workSound)

 public:
  void Init() override;

  /// A filler asks for one step more. False while the tank moves.
  bool Refill(Component& filler);

  bool IsTankMoving() const { return static_cast<bool>(moving); }
  bool HasWaterLeft() const;
  float Level() const;

  Ref<Node> waterTransform;  // the water column; its height is the tank's level
  Ref<Node> starts;          // the full mark
  Ref<Node> end;             // the empty mark
  Ref<Node> waterFill;       // the pouring picture shown while it fills
  Sound workSound;

 protected:
  bool Take(core::IEntity& partner) override;
  bool HasTarget() const override { return static_cast<bool>(instance); }
  void Work() override;
  void Idle() override;

  /// What it does to the plane.
  virtual Routine WorkOn(IOAirplane& plane) = 0;

  /// Whatever else moves with the water column, such as the foam on top of it.
  virtual Ref<Node> Companion() const { return nullptr; }

 private:
  void WaterDecrease();
  Routine Decreasing();
  Routine WaterFilling();
  static Routine MoveColumn(Ref<Node> column, Ref<Node> companion, float by, Ref<Node> pouring);

  Ref<IOAirplane> instance;
  RoutineHandle moving;  // the drain or the refill: never both
  RoutineHandle working;
  float waterMeasure = 0;  // grows by 2 a second of spraying
};

/// Washes the dirt off the plane. The room keeps the level of its tank.
class IOWaterSpray : public TankSpray {
  LUMO_COMPONENT(IOWaterSpray, TankSpray, saved(waterPos, "WaterPos"))

 public:
  void Init() override;
  void OnSaving() override;
  void OnRestored() override;

 protected:
  Routine WorkOn(IOAirplane& plane) override;

 private:
  Vec3 waterPos{0};  // the column's place in the world, as it is saved
  std::optional<Vec3> restoredLocal;
};

/// Covers the plane in foam. Its tank comes back full at each visit.
class IOFoamSpray : public TankSpray {
  LUMO_COMPONENT(IOFoamSpray, TankSpray, foamTransform)

 public:
  void Init() override;

  Ref<Node> foamTransform;  // the foam head on top of the water column

 protected:
  Routine WorkOn(IOAirplane& plane) override;
  Ref<Node> Companion() const override { return foamTransform; }
};

/// A tap fills its spray's tank by one step.
class IOWaterFill : public core::IObject {
  LUMO_COMPONENT(IOWaterFill, core::IObject, iOWaterSpray)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<TankSpray> iOWaterSpray;
};

}  // namespace lumo::hangar
