/*
 * Starts a target's change routine when the held tool comes over it and stops it when the tool
 * leaves, with TargetOn picking the target by ID and component both times.
 */
#include "core/entities/IOHoverDrag.h"

#include "engine/scene/Define.h"

namespace lumo::core {

LUMO_DEFINE(IOHoverModify);
LUMO_DEFINE(IOHoverDrag);

void IOHoverModify::Init() {
  InitID();
  id = selfID;
}

void IOHoverDrag::Init() {
  IOSimple::Init();
  InitID();
  id = selfID;
  if (!canInteractWithRegularElements) onReleaseFilter.Reset();
  // Has to come after the reset to stay in the filter. The hover step in IObject asks this filter
  // first, so without the ID OnHoverEnter would not be reached.
  onReleaseFilter.AddInteractors({interactorID});
}

void IOHoverDrag::InitID() {
  selfID = ID::WIPE;
  interactorID = ID::STAIN;
}

Ref<IOHoverModify> IOHoverDrag::TargetOn(const IEntity& interactor) const {
  return interactor.id == interactorID ? interactor.Get<IOHoverModify>() : nullptr;
}

bool IOHoverDrag::StartOperation(const IEntity& interactor) const {
  const Ref<IOHoverModify> target = TargetOn(interactor);
  if (target) target->HowerEnterDetected();
  return static_cast<bool>(target);
}

bool IOHoverDrag::StopOperation(const IEntity& interactor) const {
  const Ref<IOHoverModify> target = TargetOn(interactor);
  if (target) target->HowerExitDetected();
  return static_cast<bool>(target);
}

bool IOHoverDrag::OnHoverEnter(IEntity& interactor) {
  // False lets the hover step try the next entity under the tool.
  if (!StartOperation(interactor)) return false;
  StartSelfChange(interactor);
  return true;
}

void IOHoverDrag::OnHoverExit(IEntity& interactor) {
  if (StopOperation(interactor)) StopSelfChange(interactor);
}

}  // namespace lumo::core
