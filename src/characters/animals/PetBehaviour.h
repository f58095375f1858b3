#pragma once

#include "characters/PaletteObject.h"

namespace lumo::characters {

/// A small animal that a character can carry.
class PetBehaviour : public PaletteObject {
  LUMO_COMPONENT(PetBehaviour, PaletteObject)

 public:
  void Init() override;
};

}  // namespace lumo::characters
