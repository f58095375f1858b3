#pragma once

#include "objects/library/paint/HoverTool.h"

namespace lumo::library {

class DirtySpot;

/// Drips while it is carried, and wipes away the stain that it is held over.
class IOSpounge : public HoverTool {
  LUMO_COMPONENT(IOSpounge, HoverTool, rubbingSound, liquid, liquidTransform, interval)

 public:
  void Init() override;
  void IUpdate() override;
  Ref<core::IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  bool OnHoverEnter(core::IEntity& interactor) override;

  /// It lets go of a stain at every move, and so takes up whichever is nearest.
  bool OnHover(core::IEntity& interactor) override { return interactor.id == core::ID::AIRPLANE; }

 private:
  void Rub();
  void LiquidDrop() const;

  Sound rubbingSound;
  Template<> liquid;  // one drip
  Ref<Node> liquidTransform;
  float interval = 0;  // seconds since the last drip

  Ref<DirtySpot> instance;
  RoutineHandle washing;
};

}  // namespace lumo::library
