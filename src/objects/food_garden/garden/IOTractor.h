#pragma once

#include "core/LerpFunction.h"
#include "core/entities/IOSimple.h"

namespace lumo {
class Animator;
class Collider;
class ParticleSystem;
}  // namespace lumo

namespace lumo::library {
class IOBasket;
}

namespace lumo::garden {

class IGrowable;

/// The harvest tractor: driven over a full-grown plant, it gathers what the plant bears into a new basket behind it.
/// It faces the way it is driven and smokes while it is held.
class IOTractor : public core::IOSimple {
  LUMO_COMPONENT(IOTractor, core::IOSimple, animator, chair, smokeEffect, isPointingRight, basket, newCollider,
                 parts(GetNode, "children"))

 public:
  static constexpr float kTurnDistance = 0.5F;  // along x, before it turns round
  static constexpr float kFlightStep = 0.05F;   // of the way, each frame

  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(IEntity& interactor) override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  bool IsOverlapAABB(const IEntity& other) const override;

  bool IsHarvesting() const { return harvesting; }

  Ref<Animator> animator;
  Ref<core::IObject> chair;
  Ref<ParticleSystem> smokeEffect;
  bool isPointingRight = true;
  Template<library::IOBasket> basket;  // a new one at each harvest
  Ref<Collider> newCollider;           // its reach, and where the harvest is gathered

 private:
  Routine HarvestFruits(Ref<IGrowable> plant);
  static void OnFruitsMoved(core::IObject& piece, const Ref<library::IOBasket>& into);

  Vec3 oldpos{0};
  bool harvesting = false;
  RoutineHandle harvest;
};

}  // namespace lumo::garden
