#pragma once

#include "core/entities/IEntity.h"

namespace lumo::core {

/// The backdrop: pictures hang on it, and everything else falls to the surface below or to its foot.
class IEWall : public IEntity {
  LUMO_COMPONENT(IEWall, IEntity, width, height, depth)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  virtual bool HandleGroundBelow(IObject& interactee);

  // The size of its box. With a width of 0 the box stays as it was drawn.
  float width = 50;
  float height = 50;
  float depth = 50;  // how far in front of it things land
};

}  // namespace lumo::core
