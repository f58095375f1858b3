#pragma once

#include "core/entities/IOSimple.h"

namespace lumo::library {

/// Something that moves all the time, such as a fan. A tap freezes it and the next lets it go on.
class IOCyclicAnim : public core::IOSimple {
  LUMO_COMPONENT(IOCyclicAnim, IOSimple, pause, tapSound)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  bool pause = true;  // what the next tap does
  Sound tapSound{"light tap on off 2"};
};

}  // namespace lumo::library
