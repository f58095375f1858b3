#pragma once

#include "core/entities/IOSimple.h"
#include "engine/audio/Sound.h"
#include "objects/library/pouring/IELadleStand.h"

namespace lumo {
class Animator;
class Collider;
}  // namespace lumo

namespace lumo::garden {

/// Digs the farm bed or the pit it is held over.
class IOShovel : public core::IOSimple, public library::HoldableLadle {
  LUMO_COMPONENT(IOShovel, core::IOSimple, newInteracteeCollider, animator, digSound)

 public:
  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;
  bool IsOverlapAABB(const IEntity& other) const override;
  /// Hung on a stand, it keeps the pose it has.
  void SetStartRotation() override {}

  Ref<Collider> newInteracteeCollider;
  Ref<Animator> animator;
  Sound digSound;

 private:
  void Dig();
};

/// A mound that a shovel digs open, and that gives up what was buried in it.
class IOPit : public core::IObject {
  LUMO_COMPONENT(IOPit, core::IObject, itemParent, item, InstantiateObject)

 public:
  void Init() override;
  void StartDigging();

  /// Called by the dig animation when the find comes out.
  void InstantiateObject();

  Ref<Node> itemParent;  // where the find is placed
  Template<core::IObject> item;

 private:
  Ref<Animator> pitAnimator;
};

}  // namespace lumo::garden
