#pragma once

#include "engine/scene/Type.h"

namespace lumo {

/// The standard easing curves, named as in content files.
// clang-format off
enum class Ease {
  linear, step,
  inSine, outSine, inOutSine,
  inQuad, outQuad, inOutQuad,
  inCubic, outCubic, inOutCubic,
  inQuart, outQuart, inOutQuart,
  inQuint, outQuint, inOutQuint,
  inExpo, outExpo, inOutExpo,
  inCirc, outCirc, inOutCirc,
  inBack, outBack, inOutBack,
  inElastic, outElastic, inOutElastic,
  inBounce, outBounce, inOutBounce,
};
// clang-format on
LUMO_ENUM(Ease, linear, step, inSine, outSine, inOutSine, inQuad, outQuad, inOutQuad, inCubic, outCubic, inOutCubic,
          inQuart, outQuart, inOutQuart, inQuint, outQuint, inOutQuint, inExpo, outExpo, inOutExpo, inCirc, outCirc,
          inOutCirc, inBack, outBack, inOutBack, inElastic, outElastic, inOutElastic, inBounce, outBounce, inOutBounce)

/// The curve at `t`, which is held to 0..1. It starts at exactly 0 and ends at exactly 1.
float Eased(Ease ease, float t);

template <class T>
T Eased(Ease ease, const T& from, const T& to, float t) {
  return t >= 1 ? to : from + (to - from) * Eased(ease, t);
}

}  // namespace lumo
