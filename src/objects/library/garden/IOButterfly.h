#pragma once

#include "core/entities/IOSimple.h"

namespace lumo::library {

/// Turns the way it is carried, and stays in the air where it is let go.
class IOButterfly : public core::IOSimple {
  LUMO_COMPONENT(IOButterfly, core::IOSimple)

 public:
  void Init() override;
  void IUpdate() override;
  void OnReleased() override;

 private:
  float origZ = 0;
  Quat tiltRotation = kNoRotation;
};

}  // namespace lumo::library
