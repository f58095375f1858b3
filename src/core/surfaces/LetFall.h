#pragma once

namespace lumo::core {

class IObject;

/// Takes an object from its holder and lets it fall where it is, offering it to nothing but walls and floors.
void LetFall(IObject& object);

/// Takes an object from its holder, so that it lies in the room again, and lets it settle where it is as if let go
/// there.
void LetLoose(IObject& object);

}  // namespace lumo::core
