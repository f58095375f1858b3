#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "objects/food_garden/garden/Farming.h"

namespace lumo {
class Collider;
class ParticleSystem;
}  // namespace lumo

namespace lumo::garden {

/// The beds that one watering tool waters at a time.
class Sprinkler : public ISprinkler {
 public:
  const std::vector<Ref<IGrowingField>>& growingFields() const override { return fields; }
  void Watering() override;
  void AddField(const Ref<IGrowingField>& field);
  void RemoveField(const Ref<IGrowingField>& field);
  void ClearFieldList() { fields.clear(); }

 private:
  std::vector<Ref<IGrowingField>> fields;
};

/// Waters the farm bed it is held over, every frame, for as long as it is held there.
class WateringCan : public core::IOSimple {
  LUMO_COMPONENT(WateringCan, core::IOSimple, newInteracteeCollider, sprinkleEffect, waterSound)

 public:
  static constexpr float kTilt = 40;  // degrees, while held

  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;
  bool IsOverlapAABB(const IEntity& other) const override;

  Ref<Collider> newInteracteeCollider;
  Ref<ParticleSystem> sprinkleEffect;
  Sound waterSound;

 private:
  Sprinkler sprinkler;
};

/// A hand sprinkler: waters the bed it is held over until its plant is complete, and then lets it go.
class IOSprinkler : public core::IOSimple {
  LUMO_COMPONENT(IOSprinkler, core::IOSimple, newInteracteeCollider, sprinkleEffect, waterSound)

 public:
  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  bool IsOverlapAABB(const IEntity& other) const override;

  Ref<Collider> newInteracteeCollider;
  Ref<ParticleSystem> sprinkleEffect;
  Sound waterSound;
};

/// While held: the reach, the tilt, the spray and the water's loop; and all of it off again when let go.
void StartSprinkling(core::IOSimple& tool, const Ref<Collider>& reach, const Ref<ParticleSystem>& effect,
                     const Sound& sound, float tilt);
void StopSprinkling(core::IOSimple& tool, const Ref<ParticleSystem>& effect);

}  // namespace lumo::garden
