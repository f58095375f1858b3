/*
 * Steps through its looks by tap and fits the touch box to the open or closed door. Its record
 * carries those of its direct children, which are handed back by name on loading. The state is
 * applied before the children are restored.
 */
#include "objects/library/doors/IODoor.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "objects/library/doors/DoorParts.h"
#include "platform/AnalyticsManager.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(IODoor);

void IODoor::Init() {
  if (isStatic) {
    onReleaseFilter.AddInteractors({ID::SIMPLE});
  } else {
    onReleaseFilter.AddInteractors(
        {ID::GROUND, ID::BOUNDARIES, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND, ID::BASKET, ID::GAP});
  }
  animator = Get<Animator>();
  // The number of looks, if there are any, overrides a configured total.
  if (!States.empty()) totalStates = static_cast<int>(States.size());
  if (States.size() == 2) {
    Close = States[kClosed];
    Open = States[kOpen];
  } else {
    platform::AnalyticsManager::LogError("Incorrect States");
  }
  if (simulateTapOnStart) UpdateState();
  // Kept so that FitTouchBox can bring back the closed box; it has to be read before the open one
  // is first applied.
  CloseColliderOffset = TouchCollider().Offset();
  closeSize = TouchCollider().Size();
}

bool IODoor::OnTap(Vec2 worldPoint, int /*pointerId*/) {
  if (IsOnChild(worldPoint)) return false;
  ++currentState;
  UpdateState();
  // Follows UpdateState, so that the box matches the state which that call leaves.
  FitTouchBox();
  return true;
}

void IODoor::FitTouchBox() const {
  const bool isOpen = currentState == kOpen;
  TouchCollider().SetOffset(isOpen ? OpenColliderOffset : CloseColliderOffset);
  TouchCollider().SetSize(isOpen ? openSize : closeSize);
}

Json IODoor::ToJSON() {
  Json parts = Json::Array();
  for (const Ref<Node>& child : GetNode().Children()) {
    const Ref<IEntity> entity = child->Get<IEntity>();
    // Children without an entity or with an empty record are left out.
    if (Json record = entity ? entity->Record() : Json(); record.Size() > 0) parts.Add(std::move(record));
  }
  return IOSimpleTap::ToJSON().Set("children", parts);
}

void IODoor::FromJSON(const Json& record) {
  // The compartments that its state shows come back shown.
  UpdateState();
  for (const Json& part : record["children"].Items()) {
    for (const Ref<Node>& child : GetNode().Children()) {
      const Ref<IEntity> entity = child->Get<IEntity>();
      // Matching by name makes the order of children irrelevant, but siblings need distinct names,
      // as the first match takes the record.
      if (!entity || child->Name() != part["name"].AsString()) continue;
      entity->SetISystem(iSystem);
      entity->Restore(part);
      break;
    }
  }
}

void IODoor::OnRestored() {
  IOSimpleTap::OnRestored();
  FitTouchBox();
}

}  // namespace lumo::library
