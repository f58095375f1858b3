#pragma once

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo::library {

/// Sprays while it is held, and stays wherever it is let go.
class FireExtinguisher : public core::IObject {
  LUMO_COMPONENT(FireExtinguisher, IObject, sound)

 public:
  void Init() override { isStatic = true; }
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

 private:
  Sound sound;
};

}  // namespace lumo::library
