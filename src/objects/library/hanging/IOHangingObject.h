#pragma once

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo {
class Pendulum;
}

namespace lumo::library {

/// Hangs from the anchor of its Pendulum. A finger draws it aside, and it swings back.
class IOHangingObject : public core::IObject {
  LUMO_COMPONENT(IOHangingObject, core::IObject, restrictionAngle, swingSound)

 public:
  void Init() override;
  Ref<core::IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<core::IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<core::IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

 private:
  void TurnTo(float degrees);

  float restrictionAngle = 30;  // degrees from one end of the swing to the other
  Sound swingSound;

  Ref<Pendulum> joint;
  Vec2 startPt{0};
  float radius = 0;  // from the anchor down to its bottom edge
};

}  // namespace lumo::library
