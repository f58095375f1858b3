#pragma once

#include "core/entities/IEntity.h"
#include "engine/audio/Sound.h"

namespace lumo::library {

/// Lines things up with their origins at one height, each in front of the last. Its holder saves it with them.
class IEShelf : public core::IEntity {
  LUMO_COMPONENT(IEShelf, core::IEntity, localY, localZ, dz, placementRange, holds(GetNode, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;

  virtual void HandleInteractee(core::IObject& interactee);

  /// Holds a local x to where things may stand.
  virtual float SetPlacementRange(float pos);

  /// The local depth of the latest arrival.
  virtual float SetZ();

  /// The first step of placing an object.
  virtual void CheckSortingGroup(core::IObject& /*interactee*/) {}

  Sound acceptInterateeSound;  // for subclasses to play
  float localY = 0;
  float localZ = 0;
  float dz = 0.01F;
  float placementRange = 1;  // of its width
};

}  // namespace lumo::library
