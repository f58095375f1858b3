/*
 * Turns queued reports of fingers and the mouse into pointer events. Dispatch applies the reports
 * in order, with Begin finding an owner for each new touch and End releasing it, and then sends
 * the drags. Deliver works out the delta and calls the owner, so a touch that nobody took is still
 * tracked but tells no one.
 */
#include "engine/input/Input.h"

#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"
#include "engine/system/Environment.h"

namespace lumo {

void Input::Listen(const Ref<PointerListener>& listener, PointerPriority priority) {
  // Drops dead listeners too, and lets a second call move a listener instead of listing it twice.
  std::erase_if(listeners, [&](const Listener& entry) { return !entry.listener || entry.listener == listener; });
  listeners.insert(std::ranges::lower_bound(listeners, priority, {}, &Listener::priority), {listener, priority});
}

std::optional<PointerEventData> Input::Pointer(int pointerId) const {
  if (pointerId < 0 || pointerId >= kMaxPointers || !touches[pointerId]) return std::nullopt;
  return touches[pointerId]->last;
}

int Input::PointerCount() const {
  return static_cast<int>(std::ranges::count_if(touches, [](const auto& touch) { return touch.has_value(); }));
}

void Input::Dispatch() {
  now = std::exchange(next, {});
  for (; !queue.empty(); queue.pop_front()) {
    // A held mouse button reports from beyond the window, and would carry things out of the room.
    queue.front().position = glm::clamp(queue.front().position, Vec2(0), Env().screenSize);
    Apply(queue.front());
  }
  // Moves are merged: three in one frame give one drag with their whole delta. A move followed by
  // a lift goes out with the up event instead.
  for (std::optional<Touch>& touch : touches) {
    if (touch && touch->position != touch->last.position) Deliver(*touch, &PointerListener::OnDrag);
  }
}

void Input::Apply(const Report& report) {
  if (report.change == Change::AllUp) {
    for (std::optional<Touch>& touch : touches) End(touch);
    return;
  }
  for (std::optional<Touch>& touch : touches) {
    if (!touch || touch->finger != report.finger) continue;
    // A second down of one finger means that its lift was lost.
    if (report.change != Change::Down) touch->position = report.position;
    if (report.change != Change::Move) End(touch);
  }
  if (report.change == Change::Down) Begin(report.finger, report.position);
}

void Input::Begin(Finger finger, Vec2 position) {
  int id = 0;
  while (id < kMaxPointers && touches[id]) ++id;
  // The mouse may only be pointer 0, so its press is dropped while a finger holds that id.
  if (id == kMaxPointers || (finger == kMouse && id != 0)) return;

  Touch& touch = touches[id].emplace(Touch{finger, {id, position}, position, nullptr});
  // Iterates over a copy, because a listener may call Listen from inside TakesPointer.
  for (const Listener& entry : std::vector(listeners)) {
    const Ref<Component> component = entry.listener.As<Component>();
    if (!component || !component->IsActiveAndEnabled()) continue;
    Guard(*component, "a pointer event", [&] {
      if (entry.listener->TakesPointer(touch.last)) touch.owner = entry.listener;
    });
    if (touch.owner) break;
  }
  Deliver(touch, &PointerListener::OnPointerDown);
}

void Input::End(std::optional<Touch>& touch) {
  // The slot is emptied first, so during OnPointerUp the pointer no longer counts as down.
  if (auto lifted = std::exchange(touch, std::nullopt)) Deliver(*lifted, &PointerListener::OnPointerUp);
}

void Input::Deliver(Touch& touch, void (PointerListener::*handler)(const PointerEventData&)) {
  touch.last.delta = touch.position - touch.last.position;
  touch.last.position = touch.position;
  if (const Ref<Component> component = touch.owner.As<Component>()) {
    Guard(*component, "a pointer event", [&] { (*touch.owner.*handler)(touch.last); });
  }
}

}  // namespace lumo
