#pragma once

#include "core/entities/IObject.h"
#include "engine/system/Event.h"

namespace lumo::library {

/// A fixed button that passes its taps on to whoever listens.
class OnTapEvent : public core::IObject {
  LUMO_COMPONENT(OnTapEvent, IObject, triggerEventOnStart)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// Where, and by which pointer: -1 for the call at set-up.
  Event<Vec2, int> OnButtonTap;
  bool triggerEventOnStart = false;
};

}  // namespace lumo::library
