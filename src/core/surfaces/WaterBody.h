#pragma once

#include "core/surfaces/IEGround.h"

namespace lumo::core {

/// What an object needs of the water that it lies in as a child.
class WaterBody : public IEGround {
  LUMO_COMPONENT(WaterBody, IEGround, holds(GetNode, "children", Offered))

 public:
  /// The world height of the surface.
  virtual float WaterLine() const = 0;

  /// A ripple, and with that probability a splash too.
  virtual void SplashWaterAtPosition(Vec3 position, float probability) = 0;

  /// The depth for a sunken object that the floor would give the depth `z`.
  float SunkenZ(float z) const;
};

}  // namespace lumo::core
