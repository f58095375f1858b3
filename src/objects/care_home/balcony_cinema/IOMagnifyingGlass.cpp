/*
 * Makes a magnifying glass trail the finger that holds it, growing when picked up and shrinking
 * when let go. Each frame turns the gap to the finger into a small step, and the position hook
 * limits that step. Touches also start a delayed change of drawing order.
 */
#include "objects/care_home/balcony_cinema/IOMagnifyingGlass.h"

#include <algorithm>

#include "core/systems/IInputSystem.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"

namespace lumo::care_home {

using namespace core;

LUMO_DEFINE(IOMagnifyingGlass);

void IOMagnifyingGlass::OnCreate() {
  IOSimple::OnCreate();
  _sortingOrder = GetNode().GetInChildren<SortingGroup>();
}

void IOMagnifyingGlass::IUpdate() {
  // Only the finger moves it: it has no water line and no tilt of its own.
  if (isStatic || !IsSelected()) return;
  if (iSystem && iSystem->iInputSystem) touchPoint = iSystem->iInputSystem->GetCurrentWorldPosition(draggingPointerId);
  currPos = touchPoint + offset;
  // This is a distance, measured from where the glass stood before its last step. A gap of 2 with
  // a multiplier of 5 and a frame of 0.02 seconds gives a step of 2 * 5 * 0.02 = 0.2.
  speed = currPos - prevPos;
  prevPos = Position();
  SetPosition(Position() + Vec3(speed * speedMultiplier * kFrameTime, 0));
}

Vec3 IOMagnifyingGlass::OnPositionUpdate(Vec3 newPosition) {
  if (IsSelected()) {
    // One step takes it at most to its own edge; it catches up over the next ones.
    const Rect box = Bounds();
    newPosition.x = std::clamp(newPosition.x, box.min.x, box.max.x);
    newPosition.y = std::clamp(newPosition.y, box.min.y, box.max.y);
  }
  return IOSimple::OnPositionUpdate(newPosition);
}

Ref<IObject> IOMagnifyingGlass::OnPointerDown(Vec2 worldPoint, int pointerId) {
  if (_animator) _animator->Play(smallToBigName);
  Restart(ordering, SetSortingOrder(0, kAboveAll));
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> IOMagnifyingGlass::OnPointerUp(Vec2 worldPoint, int pointerId) {
  if (_animator) _animator->Play(bigToSmallName);
  // Both touches share one handle, so picking the glass up again during the delay replaces the
  // pending drop to order 0.
  Restart(ordering, SetSortingOrder(kBackDelay, 0));
  return IOSimple::OnPointerUp(worldPoint, pointerId);
}

int IOMagnifyingGlass::DrawOrder() const { return _sortingOrder ? _sortingOrder->sortingOrder : 0; }

Routine IOMagnifyingGlass::SetSortingOrder(float delay, int newSortingOrder) {
  if (delay > 0) {
    co_await Seconds(delay);
  } else {
    // Even without a delay, the order changes a frame later and not within the touch itself.
    co_await NextFrame();
  }
  if (_sortingOrder) _sortingOrder->sortingOrder = newSortingOrder;
}

}  // namespace lumo::care_home
