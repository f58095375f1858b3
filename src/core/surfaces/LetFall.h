#pragma once

namespace lumo::core {

class IObject;

/// Takes an object from its holder and lets it fall where it is, offering it to nothing but walls and floors.
void LetFall(IObject& object);

}  // namespace lumo::core
