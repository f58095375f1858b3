#pragma once

#include "core/surfaces/IEGroundSurface.h"
#include "engine/system/Event.h"

namespace lumo::core {

/// A stand that puts whoever is dropped on it on one spot, at one size.
class IECounterStandingSurface : public IEGroundSurface {
  LUMO_COMPONENT(IECounterStandingSurface, IEGroundSurface, xPos, scaleFactor)

 public:
  void Init() override { id = ID::COUNTER_SURFACE; }
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  float xPos = 0.3026193F;
  float scaleFactor = 1;

  /// Raised once the object has come to rest.
  Event<IObject&> OnCharacterAttached;
  Event<IObject&> OnCharacterRemoved;
};

}  // namespace lumo::core
