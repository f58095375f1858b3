#pragma once

#include <functional>
#include <type_traits>

#include "engine/animation/Easing.h"
#include "engine/routines/Routine.h"
#include "engine/system/Math.h"

// Tweens are routines: start one on a component, or await it. Those that move an object stop moving it when it is gone.

namespace lumo {

class Node;

/// Calls `set` every frame with a value eased from one to the other, and last with exactly `to`.
template <class T>
Routine Tween(T from, T to, float seconds, Ease ease, std::type_identity_t<std::function<void(T)>> set) {
  return Over(seconds, [=](float progress) { set(Eased(ease, from, to, progress)); });
}

// These start from the local pose that the object has when the routine starts.

Routine TweenPosition(Ref<Node> node, Vec3 localPosition, float seconds, Ease ease = Ease::outQuad);
Routine TweenScale(Ref<Node> node, Vec3 localScale, float seconds, Ease ease = Ease::outQuad);

/// A decaying shake about zero.
struct Punch {
  Vec2 strength{0};  // the first and farthest swing
  float seconds = 1;
  int vibrato = 10;      // swings a second; there are at least two
  float elasticity = 1;  // how far it swings back past zero: 0 not at all, 1 fully

  /// The offset at a progress from 0 to 1; zero at both ends.
  Vec2 At(float progress) const;
};

/// Calls `set` every frame with the punch's offset.
Routine TweenPunch(Punch punch, std::function<void(Vec2)> set);

}  // namespace lumo
