#pragma once

#include "core/entities/IObject.h"

namespace lumo::library {

/// The claw of a claw machine. It goes onto nothing.
class IOClawController : public core::IObject {
  LUMO_COMPONENT(IOClawController, IObject)

 public:
  void Init() override {}
};

/// Marks the cabinet of a claw machine.
class IOClawMachine : public Component {
  LUMO_COMPONENT(IOClawMachine, Component)
};

/// Keeps the place of a text that would answer taps. The hub reports one that is put into a room.
class TapText : public core::IObject {
  LUMO_COMPONENT(TapText, IObject)

 public:
  void Init() override;
};

/// Marks an object, so that a developer can find it by type.
class DebugBehaviour : public Component {
  LUMO_COMPONENT(DebugBehaviour, Component)
};

}  // namespace lumo::library
