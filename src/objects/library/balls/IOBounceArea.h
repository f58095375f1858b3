#pragma once

#include "core/entities/IObject.h"

namespace lumo::library {

/// Keeps a ball that is let go in it bouncing on its bottom edge, between two ends of its own.
class IOBounceArea : public core::IObject {
  LUMO_COMPONENT(IOBounceArea, core::IObject, zValue, leftBoundary, rightBoundary)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  Ref<core::IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<core::IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<core::IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

 private:
  float zValue = 0;        // the depth of its balls
  float leftBoundary = 0;  // local x
  float rightBoundary = 0;
};

}  // namespace lumo::library
