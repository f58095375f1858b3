#pragma once

#include "core/entities/IObject.h"

namespace lumo::shell {

/// An object that answers taps alone: a finger that moves on it scrolls the scene.
class TapOnlyObject : public core::IObject {
  LUMO_COMPONENT(TapOnlyObject, core::IObject)

 public:
  void Init() override {}
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
};

}  // namespace lumo::shell
