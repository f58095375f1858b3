#include "core/entities/IEntity.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/scene/Guard.h"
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

Json IEntity::SaveChild(const Ref<IObject>& child) {
  if (!child || child->templateGuid.empty() || child->Keeper() != SavedBy::Room) return {};
  if (!child->GetNode().IsActiveSelf() || child->GetNode().IsDoomed()) return {};
  Json record;
  Guard(*child, "ToJSON", [&] { record = child->ToJSON(); });
  return record;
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
  Guard(*child, "FromJSON", [&] { child->FromJSON(record); });
  return child;
}

std::vector<Ref<IObject>> IEntity::RestoreChildren(const Json& records, const Ref<Node>& slot) {
  std::vector<Ref<IObject>> restored;
  for (const Json& record : records.Items()) {
    if (const Ref<IObject> child = RestoreChild(record, slot)) restored.push_back(child);
  }
  return restored;
}

Ref<IObject> IEntity::RetakeChild(const Json& record) {
  Ref<IObject> child = iSystem->Recreate(record);
  if (!child) return nullptr;
  Guard(*child, "FromJSON", [&] { child->FromJSON(record); });
  if (!child->SettleOn(*this)) child->OnReleased();
  return child;
}

void IEntity::RetakeChildren(const Json& records) {
  for (const Json& record : records.Items()) RetakeChild(record);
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

Node& IEntity::SpawnNode(const std::string& guid, Vec3 position) const {
  Node& copy = Template<>(guid).Instantiate({.parent = iSystem->GetNode(), .position = position});
  iSystem->Attach(copy);
  return copy;
}

}  // namespace lumo::core
