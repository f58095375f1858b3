/*
 * Holds helpers for garden things: a timed scale change, and the swapping and testing of a tool's
 * interactee box.
 */
#include "objects/food_garden/garden/Farming.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace lumo::garden {

Routine ScaleRoutine(Ref<Node> target, Vec3 from, Vec3 to, float rate, Ease ease, std::function<void()> onStart,
                     std::function<void()> onEnd) {
  if (onStart) onStart();
  float progress = 0;
  // The loop ends only after a step beyond 1, and the clamp makes that step land on the end size.
  // At rate 1 with frames of 0.25, progress runs 0.25, 0.5, 0.75, 1, 1.25. If the target goes away
  // midway, onEnd is not called.
  while (progress <= 1) {
    co_await NextFrame();
    if (!target) co_return;
    progress += kFrameTime * rate;
    target->SetLocalScale(from + (to - from) * Eased(ease, std::clamp(progress, 0.0F, 1.0F)));
  }
  if (onEnd) onEnd();
}

void UseReach(core::IObject& tool, const Ref<Collider>& reach) {
  if (!reach) return;
  Collider& interactee = tool.InteracteeCollider();
  // A box on the tool's own node is left alone, because placing it would move the whole tool.
  if (&interactee.GetNode() == &tool.GetNode()) return;
  interactee.GetNode().SetLocalPosition(reach->GetNode().LocalPosition());
  interactee.CopyFrom(*reach);
}

void UseTouchShape(core::IObject& tool) {
  Collider& interactee = tool.InteracteeCollider();
  const Collider& touch = tool.TouchCollider();
  if (&interactee == &touch || &interactee.GetNode() == &tool.GetNode()) return;
  interactee.GetNode().SetLocalPosition(touch.GetNode().LocalPosition());
  interactee.CopyFrom(touch);
}

bool ReachOverlaps(const core::IObject& tool, const core::IEntity& partner) {
  const Rect own = tool.InteracteeCollider().Bounds();
  const Rect its = partner.Bounds();
  return own.max.x > its.min.x && own.min.x < its.max.x && own.min.y < its.max.y && its.min.y < own.max.y;
}

}  // namespace lumo::garden
