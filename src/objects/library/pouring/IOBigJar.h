#pragma once

#include "core/entities/IObject.h"
#include "objects/library/liquids/IOLiquidCarrier.h"

namespace lumo::core {
class IEMugHolder;
}

namespace lumo::library {

/// A jar with a tap, which fills the glass in its holder. Its own sprite is the liquid.
class IOBigJar : public core::IObject, public ILiquidFiller {
  LUMO_COMPONENT(IOBigJar, core::IObject, liquidColor, slots, parts(slots, "MugHolder"))

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  Color GetLiquidColor() const override { return liquidColor; }

  /// Keeps the glass in its place for so many seconds, and then fills it.
  virtual Routine SetSlotStatic(float seconds);

  Color liquidColor;
  Ref<core::IEMugHolder> slots;

 protected:
  static constexpr float kPourDelay = 0.5F;  // seconds

  /// SetSlotStatic for any holder, from the source on or above `stream` if there is one.
  Routine FillHeldGlass(Ref<core::IEMugHolder> holder, float seconds, Ref<Node> stream = nullptr);

  /// Gives an ice cream its next look.
  static void Flavour(const IObject& held);

  Ref<Animator> anim;
};

}  // namespace lumo::library
