#pragma once

#include <functional>

#include "engine/animation/Easing.h"
#include "engine/system/Clock.h"

namespace lumo::core {

class IObject;

/// How an eased move runs. The default is a straight glide of a fifth of a second.
struct LerpFunction {
  static LerpFunction GetLerpFunction(Ease function, float step, float wait = 0) { return {function, step, wait}; }

  /// A fall onto a surface: it bounces, and sounds when it first lands.
  static LerpFunction GetGroundHitFunction() {
    return {.function = Ease::outBounce, .step = 0.03F, .playGroundHitSound = true};
  }

  Ease function = Ease::linear;
  float step = 5 * kFrameTime;  // of the whole way
  float wait = 0;               // seconds between steps; 0 is one frame

  /// Not called when the move is cut short. The object may outlive whoever moved it: capture Refs, not `this`.
  std::function<void(IObject&)> OnFinish = nullptr;
  bool playGroundHitSound = false;
};

}  // namespace lumo::core
