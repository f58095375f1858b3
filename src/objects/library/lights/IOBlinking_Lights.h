#pragma once

#include "core/entities/IOSimpleTap.h"

namespace lumo::library {

/// A string of lights, each of whose states is a pattern of blinking.
class IOBlinking_Lights : public core::IOSimpleTap {
  LUMO_COMPONENT(IOBlinking_Lights, IOSimpleTap)
};

}  // namespace lumo::library
