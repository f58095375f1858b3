#pragma once

#include "core/entities/IObject.h"

namespace lumo::library {

/// Turns three hands to the local time. They are drawn pointing at twelve.
class IOAnalogClock : public core::IObject {
  LUMO_COMPONENT(IOAnalogClock, IObject, sec, minutes, hours)

 public:
  void Init() override { id = core::ID::CLOCK; }
  void IUpdate() override;

 private:
  void UpdateClock() const;

  Ref<Node> sec, minutes, hours;
};

}  // namespace lumo::library
