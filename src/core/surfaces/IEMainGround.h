#pragma once

#include "core/surfaces/IEGround.h"

namespace lumo::core {

/// The room's floor: it takes whatever nothing else took, and brings it back into view.
class IEMainGround : public IEGround {
  LUMO_COMPONENT(IEMainGround, IEGround)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;

  float leftLimit = 0;
  float rightLimit = 0;
  float bottomLimit = 0;
};

}  // namespace lumo::core
