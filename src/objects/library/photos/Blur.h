#pragma once

#include "engine/scene/Component.h"

namespace lumo::library {

/// Takes its object's picture in and out of focus, as on an eye chart.
class Blur : public Component {
  LUMO_COMPONENT(Blur, Component, StartGame, ChangeFocus)

 public:
  void OnStart() override { SetAmount(0); }

  /// Begins with a random whole amount.
  void StartGame();
  void ChangeFocus(float quantity) { SetAmount(amt + quantity); }

  float amt = 0;  // 0 is sharp

 private:
  void SetAmount(float amount);
};

}  // namespace lumo::library
