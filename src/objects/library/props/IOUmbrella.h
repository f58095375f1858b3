#pragma once

#include "core/entities/IOSimpleTap.h"

namespace lumo::library {

/// A parasol: planted in its first state, carried about in the others, and too big for hands and holders.
class IOUmbrella : public core::IOSimpleTap {
  LUMO_COMPONENT(IOUmbrella, IOSimpleTap)

 public:
  void Init() override;
  void UpdateState() override;
};

}  // namespace lumo::library
