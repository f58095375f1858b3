#pragma once

#include "core/entities/IOSimpleTap.h"

namespace lumo::library {

/// A soap bubble that drifts up and grows until it is tapped or bursts by itself.
class IOBubble : public core::IOSimpleTap {
  LUMO_COMPONENT(IOBubble, IOSimpleTap)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  Routine FloatBubbleX();
  void Burst();

  RoutineHandle lifeTime;
};

}  // namespace lumo::library
