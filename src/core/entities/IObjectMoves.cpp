// The eased moves of an IObject.

#include "core/entities/IObject.h"

namespace lumo::core {

namespace {

constexpr float kFirstBounce = 4.0F / 11;  // where the bounce curve first reaches its end
// Steps times a step can land just short of 1; within this slack alpha becomes exactly 1, which
// the equality test that ends Move relies on.
constexpr float kRoundingSlack = 1e-4F;
constexpr float kShortestFall = 2;
constexpr int kFallFrames = 25;
constexpr float kSmoothingTime = 0.2F;  // seconds

}  // namespace

void IObject::MoveTo(Vec3 worldPosition, LerpFunction lerpFunction) {
  StartMove(worldPosition, std::move(lerpFunction), Space::World);
}

void IObject::MoveToLocal(Vec3 localPosition, LerpFunction lerpFunction) {
  StartMove(localPosition, std::move(lerpFunction), Space::Local);
}

// An object that is not active is placed at once, and OnFinish is not called then; it comes only
// from a move that runs to its end.
void IObject::StartMove(Vec3 target, LerpFunction lerpFunction, Space space) {
  if (!IsActiveAndEnabled()) return Place(target, space);
  Restart(moveRoutine, Move(target, std::move(lerpFunction), space));
}

// The start takes the target's z, so depth changes at once and only x and y are eased. A step of
// 0.25 places the object at 0, 0.25, 0.5, 0.75 and 1, with four waits. The step must be positive,
// or alpha never reaches 1.
Routine IObject::Move(Vec3 target, LerpFunction lerpFunction, Space space) {
  const Vec3 start = WithZ(space == Space::Local ? LocalPosition() : Position(), target.z);
  for (int steps = 0;; ++steps) {
    float alpha = static_cast<float>(steps) * lerpFunction.step;
    if (alpha > 1 - kRoundingSlack) alpha = 1;
    Place(Eased(lerpFunction.function, start, target, alpha), space);
    // The flag is cleared so that the sound plays once: with a step of 0.1, at alpha 0.4, the
    // first past 4/11. If that happens at alpha 1, the loop takes one more turn before it ends.
    if (lerpFunction.playGroundHitSound && alpha > kFirstBounce) {
      lerpFunction.playGroundHitSound = false;
      PlayGroundHitSound();
    } else if (alpha == 1) {
      break;
    }
    co_await (lerpFunction.wait > 0 ? Seconds(lerpFunction.wait) : NextFrame());
  }
  // Cleared before the callback, since OnFinish may start another move, whose handle would be lost
  // if this came after.
  moveRoutine = {};
  if (lerpFunction.OnFinish) lerpFunction.OnFinish(*this);
}

void IObject::Place(Vec3 position, Space space) {
  space == Space::Local ? SetLocalPosition(position) : SetPosition(position);
}

void IObject::DropTo(float worldBottom, float zOrder) {
  const Vec3 target = WithZ(PositionAfterSettingBottom(worldBottom), zOrder);
  if (IsActiveAndEnabled() && std::abs(Position().y - target.y) > kShortestFall) {
    Restart(moveRoutine, FallFromAbove(target));
  } else {
    MoveTo(target);
  }
}

// The first half falls to the end; the second is a parabola that rises one unit back towards the
// start, however long the fall. From 5 to 0 it gives 3.75 at 0.25, 0 at 0.5, 1 at 0.75 and 0 at 1.
float IObject::EaseOutSingleBounce(float start, float end, float progress) {
  if (progress < 0.5F) return Eased(Ease::inQuad, start, end, 2 * progress);
  const float fromPeak = 4 * (progress - 0.75F);
  return end + Sign(start - end) * (1 - fromPeak * fromPeak);
}

Routine IObject::FallFromAbove(Vec3 target) {
  const Vec3 start = Position();
  for (int frame = 0; frame <= kFallFrames; ++frame) {
    if (frame > 0) co_await NextFrame();
    // Frame 13 of 25, at progress 0.52, is the first one past the landing at 0.5.
    if (frame == kFallFrames / 2 + 1) PlayGroundHitSound();
    const float progress = static_cast<float>(frame) / kFallFrames;
    // In the second half x is asked for progress 1, which yields the target itself, so only y
    // bounces.
    SetPosition({EaseOutSingleBounce(start.x, target.x, progress < 0.5F ? progress : 1),
                 EaseOutSingleBounce(start.y, target.y, progress), target.z});
  }
}

void IObject::SetLocalScale(Vec3 scale) {
  // A smoothing still under way would overwrite this scale in its next frame.
  localScaleRoutine.Stop();
  GetNode().SetLocalScale(scale);
}

void IObject::SetLocalScaleLerped(Vec3 scale) {
  if (!GetNode().IsActive()) return SetLocalScale(scale);
  Restart(localScaleRoutine, Over(kSmoothingTime, [this, scale, from = GetNode().LocalScale()](float progress) {
            GetNode().SetLocalScale(Eased(Ease::linear, from, scale, progress));
          }));
}

void IObject::SetLocalRotationLerped(Quat rotation) {
  if (!GetNode().IsActive()) return GetNode().SetLocalRotation(rotation);
  Restart(localRotationRoutine,
          Over(kSmoothingTime, [this, rotation, from = GetNode().LocalRotation()](float progress) {
            GetNode().SetLocalRotation(Slerp(from, rotation, progress));
          }));
}

}  // namespace lumo::core
