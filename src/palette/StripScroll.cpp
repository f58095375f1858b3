/*
 * Scrolls a row by steering a target x: grabs and drags set it, a fling pushes it on, and Step
 * moves the row towards it.
 */
#include "palette/StripScroll.h"

#include <algorithm>

namespace lumo::palette {
namespace {

constexpr float kFlingLength = 5;  // times the finger's last move

}  // namespace

ScrollLimits ScrollLimits::Centred(float rowWidth, float viewWidth) {
  // A row 10 wide in a view 6 wide may rest up to 2 from home; a narrower row rests at 0.
  const float overhang = std::max(0.0F, (rowWidth - viewWidth) / 2);
  return {-rowWidth / 2, rowWidth / 2, -overhang, overhang};
}

void StripScroll::Grab(int pointerId, Vec2 finger, const Node& row) {
  dragPointerId = pointerId;
  dragStart = finger;
  targetPosition = row.LocalPosition().x;
  offset = finger.x - targetPosition;
  lastTouchX = currentTouchX = finger.x;
}

void StripScroll::Drag(Vec2 finger) {
  lastTouchX = std::exchange(currentTouchX, finger.x);
  targetPosition = finger.x - offset;
}

void StripScroll::Fling() {
  Free();
  targetPosition += (currentTouchX - lastTouchX) * kFlingLength;
}

void StripScroll::Step(Node& row, float glide, const ScrollLimits& limits) {
  // Only a free row is drawn back to the soft limits; a held one can go on to the hard ones.
  if (!IsHeld()) targetPosition = std::clamp(targetPosition, limits.leftSoft, limits.rightSoft);
  const float x = Lerp(row.LocalPosition().x, targetPosition, IsHeld() ? 1 : glide);
  row.SetLocalPosition(WithX(row.LocalPosition(), std::clamp(x, limits.left, limits.right)));
}

}  // namespace lumo::palette
