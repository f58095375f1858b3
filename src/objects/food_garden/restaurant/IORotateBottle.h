#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "objects/library/liquids/IOLiquidCarrier.h"

namespace lumo {
class Collider;
}

namespace lumo::library {
class IOGlass;
}

namespace lumo::restaurant {

/// A bottle that tips over while it is held, and pours into whatever glass is under its lid.
class IORotateBottle : public core::IOSimple, public library::ILiquidFiller {
  LUMO_COMPONENT(IORotateBottle, core::IOSimple, liquidColor, lidPosition, flowAnimation, waterFallZ, waterfall,
                 pourSound)

 public:
  void Init() override;
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  Color GetLiquidColor() const override { return liquidColor; }

  bool IsPouring() const;

  Color liquidColor;
  Vec3 lidPosition{0, 0.6F, 0};
  Vec3 flowAnimation{0};
  float waterFallZ = 0;
  Template<> waterfall;  // the stream
  Sound pourSound;

 private:
  void CreateChildSound();
  void ShowStream(bool shown) const;

  Quat startRotation = kNoRotation;
  Ref<Node> waterFall;
  Ref<Node> lid;
  Ref<Collider> lidCollider;
  Ref<Node> soundObj;
  Ref<library::IOLiquidCarrier> liquidCarrier;
  std::vector<Ref<library::IOGlass>> risen;  // glasses whose liquid this has raised
  int counter = 0;
  bool selected = false;
};

}  // namespace lumo::restaurant
