#pragma once

#include "engine/system/Json.h"

namespace lumo::core {

class InteractiveSystem;

/// The "items" of a room's file: the records of what lies directly in the room, and then, as loose items, of everything
/// that belongs to the child and that no holder's record covers.
Json SerializeItems(const InteractiveSystem& hub);

/// Whether an object can be made from the record: it has a GUID, a usable pose, finite numbers and sane nesting.
bool IsSoundRecord(const Json& record);

}  // namespace lumo::core
