/*
 * Lists the entities directly below it and switches them between two modes. In play the piece is
 * static, gives up its touch collider and hands its entities to the hub; in create mode it takes
 * the collider back and cuts off the entities that do not work there. Init must come before either
 * switch, since both walk the list it fills.
 */
#include "objects/library/wrappers/IOWrapper.h"

#include "core/entities/WorksInCreateMode.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(IOWrapper);

void IOWrapper::Init() {
  onReleaseFilter.AddInteractors({ID::GROUND, ID::WALL, ID::TRASH});
  // Emptied first, so that a second Init does not list a child twice. A child that is inactive or
  // disabled now stays out of both modes until Init runs again.
  entities.clear();
  for (const Ref<Node>& child : GetNode().Children()) {
    const Ref<IEntity> entity = child->Get<IEntity>();
    if (entity && entity->IsEnabled() && child->IsActiveSelf()) entities.push_back(entity);
  }
}

void IOWrapper::InitInCreateMode() {
  isPlayMode = isStatic = false;
  if (!iSystem) return;
  iSystem->RegisterTouchCollider(TouchCollider(), *this);
  // Doors and lamps that were working in play would keep fingers off the piece itself.
  InitEntitiesForCreateMode();
}

void IOWrapper::InitInPlayMode() {
  isPlayMode = isStatic = true;
  if (!iSystem) return;
  iSystem->UnRegisterTouchCollider(TouchCollider());
  for (const Ref<IEntity>& entity : entities) {
    if (entity) entity->SetISystem(iSystem);
  }
}

void IOWrapper::OnRegistered() {
  IObject::OnRegistered();
  // InitInPlayMode leaves early when there is no hub yet, so the collider is given up here once
  // there is one.
  if (isPlayMode) iSystem->UnRegisterTouchCollider(TouchCollider());
}

Ref<IObject> IOWrapper::OnPointerDown(Vec2 worldPoint, int pointerId) {
  return isPlayMode ? nullptr : IObject::OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> IOWrapper::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  return isPlayMode ? nullptr : IObject::OnPointerDrag(worldPoint, pointerId);
}

Ref<IObject> IOWrapper::OnPointerUp(Vec2 worldPoint, int pointerId) {
  // A piece still selected when play begins must get its release, or it would stay held.
  return isPlayMode && !IsSelected() ? nullptr : IObject::OnPointerUp(worldPoint, pointerId);
}

void IOWrapper::OnReleased() {
  IObject::OnReleased();
  // While the room is restored, its seats must still take those who sat on them.
  if (iSystem && iSystem->IsCreateMode() && !iSystem->IsRestoring()) InitEntitiesForCreateMode();
}

void IOWrapper::InitEntitiesForCreateMode() const {
  for (const Ref<IEntity>& entity : entities) {
    if (entity) InitIEntityForCreateMode(*entity);
  }
}

void IOWrapper::InitIEntityForCreateMode(IEntity& entity) const {
  if (entity.As<WorksInCreateMode>()) {
    iSystem->Attach(entity.GetNode());
  } else {
    entity.SetISystem(nullptr);
  }
}

}  // namespace lumo::library
