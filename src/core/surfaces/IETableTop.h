#pragma once

#include "core/surfaces/IEGround.h"

namespace lumo::core {

/// A table seen from above. It carries what is put on it, and refuses people and what they ride on.
class IETableTop : public IEGround {
  LUMO_COMPONENT(IETableTop, IEGround)

 public:
  bool OnHandleInteractee(IObject& interactee) override;
};

}  // namespace lumo::core
