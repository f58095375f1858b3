/*
 * Routes pointer events to the objects of a room. A pointer's slot is filled on down, updated on
 * drag and closed on up. The owner is asked first, and if it declines, the objects under the point
 * are asked in turn; whoever answers a down or a drag is the owner from then on. A short touch
 * that hardly moved is also offered as a tap when it lifts. Handlers may release pointers while an
 * event is still being delivered, so the order of the steps around them matters.
 */
#include "core/systems/IInputSystem.h"

#include "core/Utilities.h"
#include "core/systems/IOScrollingObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/system/Environment.h"
#include "platform/AnalyticsManager.h"

namespace lumo::core {

namespace {

constexpr int kLongestTap = kFramesPerSecond / 4;  // frames
// Compared with a sum of squared moves, so the path counts and not the distance between its ends:
// one move of 3 pixels adds 9 and is still a tap, a second makes 18 and is not.
constexpr float kFarthestTap = 10;                 // pixels squared

}  // namespace

IInputSystem::IInputSystem(InteractiveSystem& hub) : iSystem(hub) {}

Ref<IObject> IInputSystem::OnPointerDown(const PointerEventData& event) {
  std::optional<PointerEvent>& record = pointerEvents[SlotOf(event.pointerId)];
  const Vec2 point = iSystem->Camera->ScreenToWorld(event.position);
  record = {.eventData = event,
            .startScreenPos = event.position,
            .currentScreenPos = event.position,
            .startWorldPos = point,
            .currentWorldPos = point,
            .startFrame = FrameCount(),
            .lastDragFrame = FrameCount()};
  Ref<IObject> owner = Deliver(event, nullptr, &IObject::OnPointerDown);
  if (owner && !owner->isStatic) owner->belongsToChild = true;
  record->iObject = owner;
  return owner;
}

Ref<IObject> IInputSystem::OnDrag(const PointerEventData& event) {
  if (!IsDown(event.pointerId)) return nullptr;
  PointerEvent& record = Note(event, TouchStatus::Dragged);
  record.currentScreenPos = event.position;
  record.currentWorldPos = iSystem->Camera->ScreenToWorld(event.position);
  record.lastDragFrame = FrameCount();
  // The owner is passed as a copy, because its handler may release this pointer, which clears the
  // record's own reference during the call.
  Ref<IObject> owner = Deliver(event, Ref(record.iObject), &IObject::OnPointerDrag);
  // If the handler released the pointer, storing the taker would give a lifted pointer an owner
  // again.
  if (IsDown(event.pointerId)) record.iObject = owner;
  return owner;
}

Ref<IObject> IInputSystem::OnPointerUp(const PointerEventData& event) {
  if (!IsDown(event.pointerId)) return nullptr;
  PointerEvent& record = Note(event, TouchStatus::Up);
  // The owner is taken out before its handler runs, so GetPointerEventListener already answers
  // null in there.
  Ref<IObject> owner = Deliver(event, std::exchange(record.iObject, nullptr), &IObject::OnPointerUp);
  // A tap comes on top of the up, whoever took that, and goes to the point where the touch began.
  if (FrameCount() - record.startFrame < kLongestTap && record.dragDistance < kFarthestTap) {
    OnTap(record.startWorldPos, event.pointerId);
  }
  return owner;
}

IInputSystem::PointerEvent& IInputSystem::Note(const PointerEventData& event, TouchStatus status) {
  // The slot must hold a record; the callers make sure of it with IsDown.
  PointerEvent& record = *pointerEvents[SlotOf(event.pointerId)];
  record.eventData = event;
  record.status = status;
  record.dragDistance += glm::dot(event.delta, event.delta);
  return record;
}

/// Offers the event to its owner, and then to what lies under it, until one takes it.
Ref<IObject> IInputSystem::Deliver(const PointerEventData& event, const Ref<IObject>& owner, Handler handler) {
  // Set just while the handlers run: AutoScroll works from it and does nothing once it is reset.
  currentEventData = event;
  lastPointerId = event.pointerId;
  const Vec2 point = iSystem->Camera->ScreenToWorld(event.position);
  const int pointerId = event.pointerId;
  // A handler may answer with another object than the one asked, and so hand the pointer over.
  Ref<IObject> taker = owner ? (*owner.*handler)(point, pointerId) : nullptr;
  if (!taker) {
    for (const Ref<IObject>& candidate : OverlappingListeners(point)) {
      taker = (*candidate.*handler)(point, pointerId);
      if (taker) break;
    }
  }
  currentEventData.reset();
  return taker;
}

void IInputSystem::OnTap(Vec2 worldPos, int pointerId) const {
  for (const Ref<IObject>& candidate : OverlappingListeners(worldPos)) {
    // An object that does not react lets the tap through to the next one, and a tap that nobody
    // takes is not reported.
    if (!candidate->OnTap(worldPos, pointerId)) continue;
    platform::AnalyticsManager::Builder("Tapped")
        .Add("Name", candidate->Name())
        .Add("Hierarchy", GetAnalyticsName(*candidate))
        .Send();
    return;
  }
}

std::vector<Ref<IObject>> IInputSystem::OverlappingListeners(Vec2 worldPos) const {
  std::vector<Ref<IObject>> listeners;
  for (const Ref<Collider>& hit : CollidersAt(worldPos, {kTouchableLayer})) {
    if (Ref<IObject> object = iSystem->GetTouchListener(*hit)) listeners.push_back(std::move(object));
  }
  // Comes last, so that it gets a new touch only when nothing in front wants it.
  if (iSystem->scrollingListner) listeners.emplace_back(iSystem->scrollingListner);
  return listeners;
}

void IInputSystem::AutoScroll() const {
  if (!currentEventData || !iSystem->scrollingListner) return;
  iSystem->scrollingListner->AutoScroll(GetViewportOffset(currentEventData->pointerId), currentEventData->pointerId);
}

void IInputSystem::ReleasePointer(int pointerId) {
  if (!IsDown(pointerId)) return;
  PointerEventData lift = GetPointerEvent(pointerId)->eventData;
  // The move of the last event is already in the drag distance; left in, it would be counted twice
  // and could spoil a tap.
  lift.delta = Vec2(0);
  OnPointerUp(lift);
}

void IInputSystem::ReleaseAllPointers() {
  for (int pointerId = 0; pointerId < kMaxPointers; ++pointerId) {
    // Fingers that no object owns stay down.
    if (GetPointerEventListener(pointerId)) ReleasePointer(pointerId);
  }
}

bool IInputSystem::IsDown(int pointerId) const {
  const auto& record = GetPointerEvent(pointerId);
  return record && record->status != TouchStatus::Up;
}

Ref<IObject> IInputSystem::GetPointerEventListener(int pointerId) const {
  const auto& record = GetPointerEvent(pointerId);
  return record ? record->iObject : nullptr;
}

std::optional<PointerEventData> IInputSystem::GetPointerEventData(int pointerId) const {
  const auto& record = GetPointerEvent(pointerId);
  // Ids outside the range share the slots at either end, so the record may be another pointer's:
  // -1 and 0 both use slot 0.
  if (!record || record->eventData.pointerId != pointerId) return std::nullopt;
  return record->eventData;
}

Vec2 IInputSystem::GetCurrentWorldPosition(int pointerId) const {
  // Converted afresh, since the camera may have moved after the event. An empty slot makes value()
  // throw.
  return iSystem->Camera->ScreenToWorld(GetPointerEvent(pointerId).value().eventData.position);
}

Vec2 IInputSystem::GetViewportOffset(int pointerId) const {
  // On a screen 1000 pixels wide, x = 500 gives 0 and x = 1000 gives 0.5. The slot must not be
  // empty here either.
  return GetPointerEvent(pointerId).value().eventData.position / Env().screenSize - 0.5F;
}

int IInputSystem::noOFTouches() const {
  int touches = 0;
  for (int pointerId = 0; pointerId < kMaxPointers; ++pointerId) touches += IsDown(pointerId);
  return touches;
}

}  // namespace lumo::core
