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
  onReleaseFilter.AddInteractors({interactorID});
}

void IOHoverDrag::InitID() {
  selfID = ID::WIPE;
  interactorID = ID::STAIN;
}

Ref<IOHoverModify> IOHoverDrag::TargetOn(const IEntity& interactor) const {
  return interactor.id == interactorID ? interactor.Get<IOHoverModify>() : nullptr;
}

bool IOHoverDrag::OnHoverEnter(IEntity& interactor) {
  const Ref<IOHoverModify> target = TargetOn(interactor);
  if (!target) return false;
  target->HowerEnterDetected();
  StartSelfChange(interactor);
  return true;
}

void IOHoverDrag::OnHoverExit(IEntity& interactor) {
  const Ref<IOHoverModify> target = TargetOn(interactor);
  if (!target) return;
  target->HowerExitDetected();
  StopSelfChange(interactor);
}

}  // namespace lumo::core
