#pragma once

#include "core/entities/IOSimple.h"

namespace lumo::core {

/// What changes for as long as its tool is held over it.
class IOHoverModify : public IObject {
  LUMO_COMPONENT(IOHoverModify, IObject)

 public:
  void Init() override;
  void HowerEnterDetected() { Restart(changeRoutine, Change()); }
  void HowerExitDetected() { changeRoutine.Stop(); }

 protected:
  virtual void InitID() { selfID = ID::STAIN; }
  virtual Routine Change() { return {}; }

  int selfID = 0;

 private:
  RoutineHandle changeRoutine;
};

/// A tool that works on an IOHoverModify of one kind while it is held over it.
class IOHoverDrag : public IOSimple {
  LUMO_COMPONENT(IOHoverDrag, IOSimple, canInteractWithRegularElements)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;

  // These start and stop the target's change. They answer false when the entity is no target of this tool.
  bool StartOperation(const IEntity& interactor) const;
  bool StopOperation(const IEntity& interactor) const;

 protected:
  /// Sets `selfID` and `interactorID`.
  virtual void InitID();
  virtual void StartSelfChange(IEntity& /*interactor*/) {}
  virtual void StopSelfChange(IEntity& /*interactor*/) {}

  int selfID = 0;
  int interactorID = 0;
  bool canInteractWithRegularElements = true;

 private:
  Ref<IOHoverModify> TargetOn(const IEntity& interactor) const;
};

}  // namespace lumo::core
