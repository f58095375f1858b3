#pragma once

#include "core/entities/IOHoverDrag.h"

namespace lumo::library {

/// Plays "pour" while it is held over a thirsty plant, and "idle" afterwards.
class IOWateringCan : public core::IOHoverDrag {
  LUMO_COMPONENT(IOWateringCan, core::IOHoverDrag)

 protected:
  void StartSelfChange(core::IEntity& interactor) override;
  void StopSelfChange(core::IEntity& interactor) override;
};

/// Plays "bloom" once it has been watered for long enough, and is still in bloom at the next visit.
class IOThirstyPlant : public core::IOHoverModify {
  LUMO_COMPONENT(IOThirstyPlant, core::IOHoverModify, wateringTime, saved(inBloom, "bloom"))

 public:
  void OnRestored() override;

  bool IsInBloom() const { return inBloom; }

 protected:
  Routine Change() override;

 private:
  float wateringTime = 0.5F;  // seconds
  bool inBloom = false;
};

}  // namespace lumo::library
