/*
 * Offers ready-made routines that move, scale or shake something over time. Each hands `Over` a
 * function that turns progress into a value and passes it on.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/Node.h"

namespace lumo {

Routine TweenPosition(Ref<Node> node, Vec3 localPosition, float seconds, Ease ease) {
  if (!node) co_return;
  co_await Tween(node->LocalPosition(), localPosition, seconds, ease, [node](Vec3 position) {
    // Tested again on each call, because the object may go while the tween runs.
    if (node) node->SetLocalPosition(position);
  });
}

Routine TweenScale(Ref<Node> node, Vec3 localScale, float seconds, Ease ease) {
  if (!node) co_return;
  co_await Tween(node->LocalScale(), localScale, seconds, ease, [node](Vec3 scale) {
    if (node) node->SetLocalScale(scale);
  });
}

Vec2 Punch::At(float progress) const {
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  // Gives the offset where a swing ends; the start and the last swing's end are zero. With 4
  // swings and full elasticity the ends are 1, -0.75, 0.5 and 0 times `strength`.
  const auto endOf = [&](int swing) {
    if (swing < 0 || swing == swings - 1) return Vec2(0);
    const float reach = 1 - static_cast<float>(swing) / static_cast<float>(swings);
    return strength * (swing % 2 == 0 ? reach : -reach * Clamp01(elasticity));
  };
  // Swing n lasts n + 1 beats, so the shake slows as it dies down.
  float beat = Clamp01(progress) * static_cast<float>(swings * (swings + 1)) / 2;
  for (int swing = 0; swing < swings; ++swing) {
    const auto beats = static_cast<float>(swing + 1);
    if (beat < beats) return Eased(Ease::outQuad, endOf(swing - 1), endOf(swing), beat / beats);
    beat -= beats;
  }
  return Vec2(0);
}

Routine TweenPunch(Punch punch, std::function<void(Vec2)> set) {
  return Over(punch.seconds, [punch, set = std::move(set)](float progress) { set(punch.At(progress)); });
}

}  // namespace lumo
