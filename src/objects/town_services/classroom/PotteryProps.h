#pragma once

#include "core/entities/IOHoverDrag.h"

namespace lumo::services {

/// A wall frame with a paper roll, which a tap rolls up or down.
class IOPotteryFrame : public core::IOSimple {
  LUMO_COMPONENT(IOPotteryFrame, IOSimple, paperRollSound, openCollider, saved(states, "States", AsText))

 public:
  void Init() override;
  void IUpdate() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnRestored() override;

  int states = 1;  // 1 rolled down, 0 rolled up
  Sound paperRollSound;
  Ref<Collider> openCollider;
  Ref<Collider> closeCollider;

 private:
  void Show() const;

  int shapeOf = -1;
};

/// A digging tool: held over a buried pot piece it digs, and shows it.
class IOPotteryTools : public core::IOHoverDrag {
  LUMO_COMPONENT(IOPotteryTools, IOHoverDrag, animator, newCollider)

 public:
  void OnSelected() override;
  void OnReleased() override;

  void SetNewInteracteeCollider() const;
  void SetDefaultInteracteeCollider() const;

  Ref<Animator> animator;
  Ref<Collider> newCollider;  // its working tip

 protected:
  void InitID() override;
  void StartSelfChange(IEntity& interactor) override;
  void StopSelfChange(IEntity& interactor) override;
};

}  // namespace lumo::services
