#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace lumo::characters {

class CharacterBehaviour;

/// A table of characters to draw one from.
class CharacterData : public Component {
  LUMO_COMPONENT(CharacterData, Component, characterList)

 public:
  Template<CharacterBehaviour> GetRandomCharacter() const;

  std::vector<Template<CharacterBehaviour>> characterList;  // not empty
};

}  // namespace lumo::characters
