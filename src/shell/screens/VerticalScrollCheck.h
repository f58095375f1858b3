#pragma once

#include "engine/scene/Component.h"

namespace lumo::shell {

/// An element of an endless vertical list: when it leaves at one end, it goes round to the other.
class VerticalScrollCheck : public Component {
  LUMO_COMPONENT(VerticalScrollCheck, Component, min, max, dist, count)

 public:
  void OnUpdate() override;

  float min = 0;  // world y
  float max = 0;
  float dist = 0;  // from one element to the next
  int count = 0;
};

}  // namespace lumo::shell
