#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/system/Json.h"

namespace lumo::core {

class IEntity;
class InteractiveSystem;

/// What a room's file says of the room: its "items", the records of what lies directly in the room, and its "parts",
/// the records of the fixed holders that the room itself is built with, such as a sea or a belt, by their paths.
struct RoomRecords {
  Json items = Json::Array();
  Json parts = Json::Object();
};

/// Gathers the room's records. Whatever belongs to the child and that no record covers is rescued as a loose item, with
/// a warning: every holder is meant to declare what it keeps.
RoomRecords SerializeRoom(const InteractiveSystem& hub);

/// The holders that the room is built with and that keep things, by their paths below the room, made unique with "#2"
/// on. Their records are the room's "parts".
std::vector<std::pair<std::string, Ref<IEntity>>> FixedHolders(const InteractiveSystem& hub);

/// How many objects the rescue has had to save as loose items since the engine started.
int RescuedSoFar();

/// Whether an object can be made from the record: it has a GUID, a usable pose, finite numbers and sane nesting.
bool IsSoundRecord(const Json& record);

/// The outermost records of objects inside a record, such as what a holder that cannot itself be restored held.
std::vector<Json> RecordsWithin(const Json& record);

}  // namespace lumo::core
