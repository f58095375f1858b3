#pragma once

#include "core/entities/IObject.h"
#include "objects/library/liquids/IOLiquidCarrier.h"

namespace lumo::library {

/// Runs and stops at a tap, and fills the vessels under it.
class IOWaterTap : public core::IObject, public ILiquidFiller {
  LUMO_COMPONENT(IOWaterTap, core::IObject, liquidColor, watertap)

 public:
  void Init() override { id = core::ID::WATER_TAP; }
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// Fills a glass that is put under the running water, and leaves it to whatever it stands on.
  bool OnHandleInteractee(IObject& interactee) override;
  Color GetLiquidColor() const override { return liquidColor; }

  /// Fills the entity if it is a vessel and the water runs.
  void FillWater(IEntity& entity);

  Color liquidColor{0, 0, 1, 1};
  Ref<Node> watertap;  // the running water
  bool isTap = false;

 private:
  void Fill(IEntity& entity);
};

}  // namespace lumo::library
