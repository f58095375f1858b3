#pragma once

#include "core/entities/IEntity.h"
#include "engine/render/Sprite.h"
#include "objects/food_garden/garden/Farming.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::garden {

class IOPlant;

/// A farm bed: dug with the shovel, it takes one young plant, which watering grows. When the plant has given all it
/// bore and left, the bed is plain ground again.
class IEGrowableField : public core::IEntity, public IGrowingField {
  LUMO_COMPONENT(IEGrowableField, core::IEntity, nonCultivated, cultivated, holds(growable, "child"))

 public:
  static constexpr float kDiggingTime = 0.4F;  // seconds of shovel contact
  static constexpr float kRemoveDelay = 1.2F;  // seconds until a plant that left is gone
  static constexpr float kResetDelay = 0.5F;   // seconds until the ground is undug again

  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  void OnSlotRestored(const SlotInfo& slot, core::IObject& thing) override;

  bool IsFieldReady() const override { return isFieldReady; }
  bool IsPlantReady() const override;
  bool PrepareField() override;
  bool CultivateGrowable() override;
  void ResetField() override;

  /// Digging starts again from nothing.
  void ResetCultivatingTime() { fieldReadyTime = 0; }

  Ref<IOPlant> Growable() const { return growable; }

  Sprite nonCultivated;
  Sprite cultivated;

 private:
  void TakePlant(IOPlant& plant);
  void ShowGround(const Sprite& ground);

  Ref<IOPlant> growable;
  Ref<SpriteRenderer> fieldRenderer;
  float fieldReadyTime = 0;  // seconds of digging so far
  bool isFieldReady = false;
  RoutineHandle bounce;
};

}  // namespace lumo::garden
