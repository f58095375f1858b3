/*
 * Shapes a progress from 0 to 1 by a named curve. Each family is stored once in its "in" form, and
 * `Eased` picks the family from the enumerator's position and mirrors it for the other two forms.
 */
#include "engine/animation/Easing.h"

#include "engine/system/Math.h"

namespace lumo {
namespace {

float OutBounce(float t) {
  // The factor is 2.75 squared, which makes neighbouring arcs meet at 1: at t = 2 / 2.75 the
  // second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
  const auto arc = [t](float middle, float top) { return 7.5625F * (t - middle) * (t - middle) + top; };
  if (t < 1 / 2.75F) return arc(0, 0);
  if (t < 2 / 2.75F) return arc(1.5F / 2.75F, 0.75F);
  if (t < 2.5F / 2.75F) return arc(2.25F / 2.75F, 0.9375F);
  return arc(2.625F / 2.75F, 0.984375F);
}

// The "in" form of each family, in the order of Ease; the other two forms are its reflections.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158F * t - 1.70158F); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75F) * 2 * kPi / 3); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are answered here because some formulas miss them: exp2(-10) is about 0.001, not 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::linear) return t;
  if (ease == Ease::step) return 0;
  // Relies on the enumerators after `inSine` coming in threes, in the order of the table.
  // `outCubic` is 7, so family 2 and form 1; at t = 0.5 it gives 1 - 0.125 = 0.875.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::inSine);
  const auto in = kFamilies[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace lumo
