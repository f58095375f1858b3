#pragma once

#include "core/entities/IOSimple.h"

namespace lumo {
class Animator;
class Collider;
}  // namespace lumo

namespace lumo::garden {

/// A picker on a pole: a food it is carried over comes off whatever holds it and falls free.
class IOFruitCollector : public core::IOSimple {
  LUMO_COMPONENT(IOFruitCollector, core::IOSimple, animator, newCollider)

 public:
  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;
  bool IsOverlapAABB(const IEntity& other) const override;

  Ref<Animator> animator;
  Ref<Collider> newCollider;  // its reach, if it has one of its own
};

}  // namespace lumo::garden
