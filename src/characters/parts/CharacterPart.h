#pragma once

#include "core/entities/IEntity.h"

namespace lumo::characters {

namespace ID = core::ID;

class CharacterBehaviour;

/// A place on a character that takes things itself. Its record is kept in the character's, under its object's name.
class CharacterPart : public core::IEntity {
  LUMO_COMPONENT(CharacterPart, IEntity)

 public:
  /// Binds the part to its character and joins that one's hub.
  virtual void ReInitialize(CharacterBehaviour& owner);

  Ref<CharacterBehaviour> character;
};

}  // namespace lumo::characters
