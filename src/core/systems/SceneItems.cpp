/*
 * Turns a room's node tree into the records of its save file, and judges and searches such records
 * when they are read back. Gathering runs in three passes: the loose objects, then the fixed
 * holders, then a walk down the tree for owned objects that the first two left uncovered. Those
 * two fill a pair of tallies, one of records by GUID and position, one of texts by the node whose
 * record contains them. The walk uses the tallies up, so it has to come last.
 */
#include "core/systems/SceneItems.h"

#include <map>
#include <set>

#include "core/surfaces/ChildrenSerializer.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/render/Camera.h"
#include "engine/system/Service.h"

namespace lumo::core {

namespace {

constexpr int kDeepestRecord = 150;  // leaves the whole file within what the parser takes
constexpr float kFarthestPosition = 10000;

struct Rescues {
  int count = 0;
};

/// Gathers a room's records. What a record covers is read off the record itself, so no holder has to report it.
class ItemWriter {
 public:
  explicit ItemWriter(const InteractiveSystem& hub) : drawers(hub.Camera->GetNode()) {
    WriteChildren(hub.GetNode());
    for (const auto& [key, part] : FixedHolders(hub)) WritePart(key, *part);
    RescueBelow(hub.GetNode());
  }

  RoomRecords records;

 private:
  using Identity = std::tuple<std::string, float, float, float>;

  static Identity IdentityOf(std::string guid, Vec3 position) {
    return {std::move(guid), position.x, position.y, position.z};
  }

  template <class Set>
  static bool TakeOne(Set& set, const typename Set::key_type& key) {
    // Takes out a single entry, since one record covers one object: of two equal objects with one
    // entry between them, the second finds none.
    return !set.extract(key).empty();
  }

  void WriteChildren(const Node& group) {
    for (const Ref<Node>& child : group.Children()) {
      if (!child->IsActive()) continue;
      if (const Ref<IObject> object = child->Get<IObject>()) {
        if (object->IsEnabled()) Write(*object);
      } else if (child->Get<ChildrenSerializer>()) {
        WriteChildren(*child);
      }
    }
  }

  void Write(IObject& object) {
    const Json record = IEntity::SaveChild(object);
    if (!IsSoundRecord(record)) return;
    records.items.Add(record);
    NoteContents(record, mentions[&object.GetNode()]);
  }

  void WritePart(const std::string& key, IEntity& part) {
    const Json record = part.Record();
    if (record.IsNull()) return;
    records.parts.Set(key, record);
    NoteContents(record, mentions[&part.GetNode()]);
  }

  // Files a record's texts under the node that wrote it, and each record nested in it also by GUID
  // and position. A record's own GUID stays out of the texts, or it would pass for a mention of a
  // second object from the same template.
  void NoteContents(const Json& value, std::multiset<std::string>& texts) {
    if (value.IsString()) texts.insert(value.AsString());
    for (const Json& item : value.Items()) NoteContents(item, texts);
    const bool isRecord = value.Has("guid") && value.Has("pos");
    if (isRecord) recorded.insert(IdentityOf(value["guid"].AsString(), value["pos"].AsVec3()));
    for (const auto& [key, member] : value.Members()) {
      if (!isRecord || (key != "guid" && key != "path")) NoteContents(member, texts);
    }
  }

  /// By a record of its own, or by a holder that keeps no more than its GUID.
  bool TakeCover(const IObject& object) {
    // The position has to match exactly, so the object must still be where its record says.
    if (TakeOne(recorded, IdentityOf(object.templateGuid, object.Position()))) return true;
    // The mention may stand in the record of any node above, not just the parent's.
    for (Ref<Node> holder = object.GetNode().Parent(); holder; holder = holder->Parent()) {
      const auto found = mentions.find(holder.Get());
      if (found != mentions.end() && TakeOne(found->second, object.templateGuid)) return true;
    }
    return false;
  }

  /// Its record covers what it holds, but not a twin of it lying at the same place, which needs a record too.
  void Rescue(IObject& object) {
    const int before = records.items.Size();
    Write(object);
    // Write adds nothing for an unsound record, and then there is no rescue to count or report.
    if (records.items.Size() == before) return;
    TakeOne(recorded, IdentityOf(object.templateGuid, object.Position()));
    ++Service<Rescues>().count;
    const Ref<Node> holder = object.GetNode().Parent();
    LogWarning("{} was kept only by the rescue: {} does not declare what it holds", object.GetNode().Path(),
               holder ? holder->Path() : "its holder");
  }

  void RescueBelow(const Node& holder) {
    for (const Ref<Node>& child : holder.Children()) {
      if (!child->IsActive() || child == drawers) continue;
      const Ref<IObject> object = child->Get<IObject>();
      if (object && object->Keeper() == SavedBy::Palette) continue;
      if (object && object->belongsToChild && !TakeCover(*object)) Rescue(*object);
      // Goes on below a rescued object too: Write has just tallied what its record holds, so those
      // things find their cover here.
      RescueBelow(*child);
    }
  }

  Ref<Node> drawers;
  std::multiset<Identity> recorded;
  std::map<const Node*, std::multiset<std::string>> mentions;  // the texts inside each record
};

void FindFixedHolders(const Node& node, const std::string& prefix, const Ref<Node>& drawers,
                      std::vector<std::pair<std::string, Ref<IEntity>>>& found, std::map<std::string, int>& seen) {
  for (const Ref<Node>& child : node.Children()) {
    if (!child->IsActive() || child == drawers) continue;
    const Ref<IObject> object = child->Get<IObject>();
    if (object && !object->templateGuid.empty()) continue;  // a thing, which its own record or its holder's covers
    std::string key = prefix + child->Name();
    // The first child of a name keeps the plain key, the second gets "#2". Loading finds a
    // holder's record by this key, so renaming or reordering such children parts them from what
    // was saved.
    if (const int count = ++seen[key]; count > 1) key += fmt::format("#{}", count);
    const Ref<IEntity> entity = child->Get<IEntity>();
    if (entity && !entity->Type().slots.empty()) {
      // The walk stops at an entity with slots; what lies deeper is left to that entity's own
      // record.
      found.emplace_back(key, entity);
    } else {
      FindFixedHolders(*child, key + "/", drawers, found, seen);
    }
  }
}

void AddRecordsWithin(const Json& value, std::vector<Json>& found) {
  if (value.IsObject() && !value["guid"].AsString().empty() && value.Has("pos")) {
    found.push_back(value);
    return;
  }
  for (const Json& item : value.Items()) AddRecordsWithin(item, found);
  for (const auto& [key, member] : value.Members()) AddRecordsWithin(member, found);
}

}  // namespace

std::vector<std::pair<std::string, Ref<IEntity>>> FixedHolders(const InteractiveSystem& hub) {
  std::vector<std::pair<std::string, Ref<IEntity>>> found;
  std::map<std::string, int> seen;
  FindFixedHolders(hub.GetNode(), "", hub.Camera ? Ref<Node>(&hub.Camera->GetNode()) : nullptr, found, seen);
  return found;
}

RoomRecords SerializeRoom(const InteractiveSystem& hub) { return ItemWriter(hub).records; }

int RescuedSoFar() { return Service<Rescues>().count; }

// Asked both when a record is written and when an object is made from one. The limits are
// exclusive: a position of (6000, 8000, 0) has the length 10000 and is refused.
bool IsSoundRecord(const Json& record) {
  if (record["guid"].AsString().empty() || record.Depth() > kDeepestRecord || !record.IsFinite()) return false;
  // Both comparisons fail for what is not a number, such as the text "nan".
  return glm::length(record["pos"].AsVec3()) < kFarthestPosition &&
         glm::length(record["rot"].AsQuat()) < kFarthestPosition;
}

std::vector<Json> RecordsWithin(const Json& record) {
  std::vector<Json> found;
  // Starts from the members, because the record itself would match and hide what it holds.
  for (const auto& [key, member] : record.Members()) AddRecordsWithin(member, found);
  return found;
}

}  // namespace lumo::core
