#include "core/entities/IEntity.h"

#include <map>

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Saved.h"
#include "objects/library/wrappers/IOWrapper.h"

namespace lumo::core {

LUMO_DEFINE(IEntity);

void IEntity::SetISystem(const Ref<InteractiveSystem>& hub) {
  if (hub == iSystem) return;
  if (iSystem) iSystem->UnRegisterIEntity(*this);
  iSystem = hub;
  if (iSystem) iSystem->RegisterIEntity(*this);
}

void IEntity::SetISystem() { SetISystem(GetNode().GetInParents<InteractiveSystem>()); }

void IEntity::OnCreate() { GetNode().SetLayer(kInteractableLayer); }

void IEntity::OnEnable() {
  if (iSystem) iSystem->RegisterIEntity(*this);
}

void IEntity::OnDisable() {
  if (iSystem) iSystem->UnRegisterIEntity(*this);
}

void IEntity::SetParent(const Ref<IEntity>& holder, const Ref<Node>& slot) {
  // The caller's reference may be a field that the old holder is about to clear.
  const Ref<IEntity> newParent = holder;  // NOLINT(performance-unnecessary-copy-initialization)
  if (newParent) {
    GetNode().SetParent(slot ? slot : newParent->GetNode());
  } else {
    if (!iSystem) SetISystem();
    GetNode().SetParent(iSystem ? &iSystem->GetNode() : nullptr);
  }
  if (const Ref<IEntity> oldParent = parent) oldParent->OnChildRemoved(*this);
  parent = newParent;
  if (newParent) newParent->OnChildAttached(*this);
}

void IEntity::Hold(IObject& object, Vec3 localPoint, const Ref<Node>& slot) {
  object.SetParent(this, slot);
  object.MoveToLocal(localPoint);
}

std::vector<Ref<IObject>> IEntity::HeldObjects(const Ref<Node>& slot) const {
  std::vector<Ref<IObject>> held;
  for (const Ref<Node>& child : (slot ? *slot : GetNode()).Children()) {
    const Ref<IObject> object = child->Get<IObject>();
    if (object && object->IsEnabled() && child->IsActiveSelf() && !child->IsDoomed()) held.push_back(object);
  }
  return held;
}

std::string IEntity::GetTemplateGuidForStaticObject() const {
  const Ref<library::IOWrapper> wrapper = GetNode().GetInParents<library::IOWrapper>();
  return wrapper ? wrapper->templateGuid : templateGuid;
}

Json IEntity::Record() {
  OnSaving();
  Json record = ToJSON();
  const TypeInfo& type = Type();
  if (record.IsNull()) {
    // A fixed part of its room, which the room makes anew, keeps no more than it declares.
    if (type.saved.empty() && type.slots.empty()) return record;
    record = Json::Object({{"name", Name()}});
  }
  WriteSavedFields(*this, record);
  for (const SlotInfo& slot : type.slots) record.Set(slot.key, WriteSlot(slot));
  return record;
}

void IEntity::Restore(const Json& record) {
  if (!record.IsObject()) return;
  ReadSavedFields(*this, record);
  for (const SlotInfo& slot : Type().slots) ReadSlot(slot, record[slot.key]);
  FromJSON(record);
  OnRestored();
}

namespace {

/// The entities that a part is made of, each under a name of its own: its node's, and "#2" on for a repeated one. What
/// was handed to it, as a holder, is no part.
/// Below a plain node, such as the swing's hanger, the search goes on, and the part's name is its path ("Hanger/Seat").
/// Older files knew only the direct ones.
using Parts = std::vector<std::pair<std::string, Ref<IEntity>>>;

void AddPartsOf(const Node& part, const std::string& prefix, bool nested, Parts& parts,
                std::map<std::string, int>& seen) {
  for (const Ref<Node>& child : part.Children()) {
    if (child->IsDoomed()) continue;
    const Ref<IEntity> entity = child->Get<IEntity>();
    if (!entity) {
      if (nested) AddPartsOf(*child, prefix + child->Name() + "/", nested, parts, seen);
      continue;
    }
    // A part hidden for now, such as the inside of a shut cupboard, is a part all the same.
    if (!entity->IsEnabled() || entity->parent) continue;
    const std::string name = prefix + child->Name();
    const int count = ++seen[name];
    parts.emplace_back(count == 1 ? name : fmt::format("{}#{}", name, count), entity);
  }
}

Parts PartsOf(const Node& part, bool nested = true) {
  Parts parts;
  std::map<std::string, int> seen;
  AddPartsOf(part, "", nested, parts, seen);
  return parts;
}

Json RecordOf(IEntity& entity) {
  Json record;
  Guard(entity, "saving", [&] { record = entity.Record(); });
  return record;
}

}  // namespace

/// A part that lies outside this entity belongs to whatever it lies in, whose record keeps it.
Ref<IEntity> IEntity::OwnPart(const SlotInfo& slot) {
  Component* const held = slot.get(*this);
  const Ref<IEntity> entity = held ? held->As<IEntity>() : nullptr;
  return entity && entity->GetNode().IsWithin(GetNode()) ? entity : nullptr;
}

Json IEntity::WriteSlot(const SlotInfo& slot) {
  switch (slot.kind) {
    case SlotKind::Things: {
      Node* const part = slot.node(*this);
      return part ? SaveChildren(part) : Json::Array();
    }
    case SlotKind::Thing: {
      // A thing that it still names but that lies elsewhere now is saved there.
      Component* const held = slot.get(*this);
      const Ref<IObject> thing = held ? held->As<IObject>() : nullptr;
      return thing && thing->GetNode().IsWithin(GetNode()) ? SaveChild(thing) : Json();
    }
    case SlotKind::Parts: {
      Json records = Json::Object();
      if (Node* const part = slot.node(*this)) {
        for (const auto& [name, entity] : PartsOf(*part)) records.Set(name, RecordOf(*entity));
      }
      return records;
    }
    case SlotKind::Part: {
      const Ref<IEntity> entity = OwnPart(slot);
      return entity ? RecordOf(*entity) : Json();
    }
  }
  return {};
}

void IEntity::ReadSlot(const SlotInfo& slot, const Json& value) {
  if (value.IsNull()) return;
  switch (slot.kind) {
    case SlotKind::Things:
    case SlotKind::Thing: {
      Node* const part = slot.kind == SlotKind::Things ? slot.node(*this) : nullptr;
      // The record says all that lies there: what the room or the template was built with there gives way to it.
      if (slot.kind == SlotKind::Things && !slot.offered) {
        for (const Ref<IObject>& built : HeldObjects(part ? Ref<Node>(part) : nullptr)) {
          if (!built->templateGuid.empty() && built->Keeper() == SavedBy::Room) built->GetNode().Destroy();
        }
      }
      // Older files kept a single thing in an array, or a list as one record.
      if (value.IsArray()) {
        for (const Json& record : value.Items()) TakeBack(slot, record, part);
      } else {
        TakeBack(slot, value, part);
      }
      return;
    }
    case SlotKind::Parts:
      if (Node* const part = slot.node(*this)) ReadParts(*part, value);
      return;
    case SlotKind::Part: {
      if (const Ref<IEntity> entity = OwnPart(slot)) {
        entity->SetISystem(iSystem);
        Guard(*entity, "restoring", [&] { entity->Restore(value); });
      }
      return;
    }
  }
}

void IEntity::ReadParts(Node& part, const Json& records) {
  const auto parts = PartsOf(part, !records.IsArray());
  for (int index = 0; index < std::ssize(parts); ++index) {
    const auto& [name, entity] = parts[index];
    // Older files listed every part in order, or some of them by the names inside their records.
    Json record = records[name];
    if (records.IsArray() && records.Size() == std::ssize(parts)) {
      record = records[index];
    } else if (records.IsArray()) {
      for (const Json& named : records.Items()) {
        if (named["name"].AsString() == name) record = named;
      }
    }
    if (record.IsNull() || !entity) continue;
    entity->SetISystem(iSystem);
    Guard(*entity, "restoring", [&] { entity->Restore(record); });
  }
}

void IEntity::TakeBack(const SlotInfo& slot, const Json& record, Node* part) {
  if (!iSystem) return;
  const Ref<IObject> thing = iSystem->Recreate(record);
  if (!thing) return;
  if (slot.offered) {
    Guard(*thing, "restoring", [&] { thing->Restore(record); });
    if (!thing->SettleOn(*this)) thing->OnReleased();
    return;
  }
  thing->SetParent(this, part ? Ref<Node>(part) : nullptr);
  Guard(*thing, "restoring", [&] { thing->Restore(record); });
  if (slot.set) slot.set(*this, thing.Get());
  OnSlotRestored(slot, *thing);
}

Json IEntity::SaveChild(const Ref<IObject>& child) {
  if (!child || child->templateGuid.empty() || child->Keeper() != SavedBy::Room) return {};
  if (!child->GetNode().IsActiveSelf() || child->GetNode().IsDoomed()) return {};
  return RecordOf(*child);
}

Json IEntity::SaveChildren(const Ref<Node>& slot) const {
  Json records = Json::Array();
  for (const Ref<IObject>& child : HeldObjects(slot)) {
    if (Json record = SaveChild(child); !record.IsNull()) records.Add(std::move(record));
  }
  return records;
}

Ref<IObject> IEntity::RestoreChild(const Json& record, const Ref<Node>& slot) {
  Ref<IObject> child = iSystem->Recreate(record);
  if (!child) return nullptr;
  child->SetParent(this, slot);
  Guard(*child, "restoring", [&] { child->Restore(record); });
  return child;
}

Ref<IObject> IEntity::RetakeChild(const Json& record) {
  Ref<IObject> child = iSystem->Recreate(record);
  if (!child) return nullptr;
  Guard(*child, "restoring", [&] { child->Restore(record); });
  if (!child->SettleOn(*this)) child->OnReleased();
  return child;
}

Collider& IEntity::MainCollider() const {
  if (!mainCollider) mainCollider = GetNode().GetOrAdd<Collider>();
  return *mainCollider;
}

int IEntity::GetInstanceID() const { return MainCollider().Id(); }

Rect IEntity::Bounds() const { return MainCollider().Bounds(); }

bool IEntity::IsOverlapPoint(Vec2 worldPoint) const { return MainCollider().Contains(worldPoint); }

bool IEntity::IsOverlapAABB(const IEntity& other) const {
  const Rect own = Bounds();
  const Rect its = other.Bounds();
  return its.min.x < own.max.x && its.max.x > own.min.x && its.max.y > own.min.y && its.min.y < own.max.y;
}

Vec3 IEntity::PositionAfterSettingBottom(float bottomInWorld) const {
  return Position() + Vec3(0, bottomInWorld - MainCollider().ShapeBounds().min.y, 0);
}

void IEntity::PlaySound(const Sound& sound, float volume) const {
  if (iSystem) iSystem->Audio->PlayOneShot(sound, volume);
}

void IEntity::PlaySound(std::string_view key, float volume) const { PlaySound(Sound(key), volume); }

Node& IEntity::SpawnNode(const std::string& guid, Vec3 position, bool isTheChilds) const {
  Node& copy = Template<>(guid).Instantiate({.parent = iSystem->GetNode(), .position = position});
  iSystem->Attach(copy);
  if (const Ref<IObject> made = copy.Get<IObject>()) made->belongsToChild = isTheChilds;
  return copy;
}

}  // namespace lumo::core
