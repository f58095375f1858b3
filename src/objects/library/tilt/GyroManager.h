#pragma once

#include "engine/scene/Component.h"

namespace lumo::library {

/// Slides its object sideways as the device is tilted.
class GyroManager : public Component {
  LUMO_COMPONENT(GyroManager, Component, moveSpeed, minX, maxX)

 public:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float moveSpeed = 0;  // both the reach for a full tilt, and the share of the way covered in a frame

  // Authored as distances to the left and right; bounds of the local x once started.
  float minX = 0;
  float maxX = 0;
};

}  // namespace lumo::library
