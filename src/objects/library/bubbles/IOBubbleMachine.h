#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"

namespace lumo::library {

/// Blows bubbles from the tap that switches it on until the next one.
class IOBubbleMachine : public core::IOSimpleTap {
  LUMO_COMPONENT(IOBubbleMachine, IOSimpleTap, Items)

 public:
  void IUpdate() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  void Advance();
  Routine SpawnBubble();

  std::vector<Template<IObject>> Items;
  RoutineHandle blowing;
};

}  // namespace lumo::library
