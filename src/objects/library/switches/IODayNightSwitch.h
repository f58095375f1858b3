#pragma once

#include "core/entities/IOSimpleTap.h"

namespace lumo::library {

/// Changes between day and night, without a sound of its own.
class IODayNightSwitch : public core::IOSimpleTap {
  LUMO_COMPONENT(IODayNightSwitch, IOSimpleTap)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  bool CanTap = true;
};

/// The `enter` and `exit` hooks of the states during which the switch on this object ignores taps.
class DayNightSwitchBehaviour : public Component {
  LUMO_COMPONENT(DayNightSwitchBehaviour, Component, OnStateEnter, OnStateExit)

 public:
  void OnStateEnter() { Get<IODayNightSwitch>()->CanTap = false; }
  void OnStateExit() { Get<IODayNightSwitch>()->CanTap = true; }
};

}  // namespace lumo::library
