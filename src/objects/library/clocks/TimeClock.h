#pragma once

#include "engine/scene/Component.h"

namespace lumo {
class Text;
}  // namespace lumo

namespace lumo::library {

/// A digital clock with a blinking colon.
class TimeClock : public Component {
  LUMO_COMPONENT(TimeClock, Component, label, Spawn)

 public:
  void OnStart() override;

 private:
  void Spawn();

  Ref<Text> label;
  bool blink = false;
};

}  // namespace lumo::library
