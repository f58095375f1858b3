#pragma once

#include "objects/library/liquids/IOLiquidCarrier.h"
#include "objects/library/pouring/IELadleStand.h"

namespace lumo::library {

/// Scoops from a cooking pot and pours into a glass. It is drawn hanging; its child "spoonCollider" is its bowl, and
/// its "filler" tips with whatever lies below that.
class IOLadle : public IOLiquidCarrier, public ILiquidFiller, public HoldableLadle {
  LUMO_COMPONENT(IOLadle, IOLiquidCarrier)

 public:
  void Init() override;
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  Color GetLiquidColor() const override { return liquidColor; }
  void SetStartRotation() override;

 private:
  /// Scoops or pours, if the entity is something to do that with. Answers the tilt that it calls for.
  float DipInto(IEntity& entity);
  Routine OnFill(Ref<IEntity> pot);
  Routine OnEmpty(Ref<IEntity> glass);

  /// Ends early when the ladle leaves the vessel.
  Routine DwellAt(Ref<IEntity> vessel);
  bool IsAt(const Ref<IEntity>& vessel) const { return vessel && IsOverlapAABB(*vessel); }
  void Tilt(float degrees) const;
  void Empty();

  Ref<Collider> spoonCollider;
  Color liquidColor = kClear;
  RoutineHandle scooping;
  RoutineHandle pouring;
};

/// Hangs beside the ladle, and holds nothing.
class IOSpatula : public core::IOSimple, public HoldableLadle {
  LUMO_COMPONENT(IOSpatula, core::IOSimple)

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  void SetStartRotation() override { GetNode().SetRotation(kNoRotation); }
};

}  // namespace lumo::library
