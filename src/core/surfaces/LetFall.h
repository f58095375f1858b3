#pragma once

namespace lumo::core {

class IObject;

/// Takes an object from its holder and lets it fall where it is, offering it to nothing but walls and floors.
void LetFall(IObject& object);

/// Takes an object from its holder into the room, where it settles as if let go there.
void LetLoose(IObject& object);

}  // namespace lumo::core
