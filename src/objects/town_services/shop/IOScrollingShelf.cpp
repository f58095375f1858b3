#include "objects/town_services/shop/IOScrollingShelf.h"

#include <cmath>

#include "core/surfaces/IEGroundSurface.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(IOScrollingShelf);

namespace {

constexpr float kFlickTime = 0.075F;  // seconds from the last step of a drag to the lift, for a flick
constexpr float kSinkDelay = 2;       // seconds
constexpr float kSinkSpeed = 1;       // a second
constexpr float kStill = 0.002F;
constexpr float kResting = 0.05F;  // above its shelf, where a thing still counts as standing on it

}  // namespace

void IOScrollingShelf::Init() {
  isStatic = true;
  idleTime = 0;
  if (transformToMove) contentY = transformToMove->LocalPosition().y;
}

// Within its shelves, however it is moved: a glide or the slow sink ends there.
void IOScrollingShelf::MoveContent(float dy) {
  if (!transformToMove) return;
  Vec3 place = transformToMove->LocalPosition();
  const float moved = std::clamp(place.y + dy, std::min(lowest, highest), std::max(lowest, highest));
  if (moved != place.y + dy) velocity = 0;
  place.y = moved;
  transformToMove->SetLocalPosition(place);
}

Ref<IObject> IOScrollingShelf::OnPointerDown(Vec2 worldPoint, int pointerId) {
  lastTouch = worldPoint;
  velocity = 0;
  draggingPointerId = pointerId;
  return this;
}

Ref<IObject> IOScrollingShelf::OnPointerDrag(Vec2 worldPoint, int /*pointerId*/) {
  const Vec2 step = worldPoint - lastTouch;
  if (!stopMoving) MoveContent(step.y);
  // The lift repeats the last point: that is no step, and a finger held still before it flicks nothing.
  if (step != Vec2(0)) {
    moveDir = step;
    lastTouchTime = GameTime();
  }
  lastTouch = worldPoint;
  return this;
}

Ref<IObject> IOScrollingShelf::OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) {
  isTouched = true;
  draggingPointerId = EMPTY;
  const bool flicked = lastTouchTime >= 0 && GameTime() - lastTouchTime < kFlickTime && moveDir != Vec2(0);
  velocity = flicked && !stopMoving ? glm::normalize(moveDir).y * moveSpeed : 0;
  return this;
}

void IOScrollingShelf::IUpdate() {
  IObject::IUpdate();
  if (stopMoving) return;
  idleTime += kFrameTime;
  // Not under a finger, even the first.
  if (idleTime > kSinkDelay && !isTouched && draggingPointerId == EMPTY) MoveContent(-kSinkSpeed * kFrameTime);
  if (velocity == 0) return;
  MoveContent(velocity);
  velocity *= 1 - friction;
  if (std::abs(velocity) < kStill) velocity = 0;
}

// It stops where it is; the press is not taken, so that Back still leaves the room.
bool IOScrollingShelf::OnBackButton() {
  velocity = 0;
  stopMoving = true;
  return false;
}

// The sink is only a hint, which each visit gives again until the child has slid the shelves once: the shelves are
// kept where it began.
void IOScrollingShelf::OnSaving() {
  if (!transformToMove) return;
  if (!isTouched && !stopMoving) {
    Vec3 place = transformToMove->LocalPosition();
    place.y = highest;
    transformToMove->SetLocalPosition(place);
    idleTime = 0;
  }
  contentY = transformToMove->LocalPosition().y;
}

// The shelves' things came back where they were seen, with the shelves where they were then: the shelves go back
// there, and the things stay. A damaged or older height is brought within the shelves.
void IOScrollingShelf::FromJSON(const Json& record) {
  if (!transformToMove) return;
  const float saved = std::isfinite(contentY) ? contentY : highest;
  const float y = std::clamp(saved, std::min(lowest, highest), std::max(lowest, highest));
  struct Held {
    Ref<IObject> thing;
    Ref<IEntity> shelf;
    Vec3 where;
  };
  std::vector<Held> things;
  if (record["children"].IsObject()) {
    for (const Ref<IEntity>& shelf : transformToMove->GetAllInChildren<IEntity>(Search::All)) {
      for (const Ref<IObject>& thing : shelf->HeldObjects()) things.push_back({thing, shelf, thing->Position()});
    }
  }
  Vec3 place = transformToMove->LocalPosition();
  const float shift = y - saved;
  place.y = y;
  transformToMove->SetLocalPosition(place);
  for (const auto& [thing, shelf, where] : things) {
    thing->GetNode().SetPosition(where + Vec3(0, shift, 0));
    // One saved on its way down to its shelf, as when the game closed just after it was let go, lands there now: that
    // put it back in mid-air, where the top shelf may hold it above the shop.
    if (const Ref<core::IEGroundSurface> board = shelf.As<core::IEGroundSurface>();
        board && thing->Bottom() > board->Top() + kResting) {
      thing->SettleOn(*board);
    }
  }
  contentY = y;
}

}  // namespace lumo::services
