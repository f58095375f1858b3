#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/input/Input.h"

namespace lumo::core {

class InteractiveSystem;
class IObject;

enum class TouchStatus { Down, Dragged, Up };

/// Decides which object of a room gets each touch, and which touches are taps.
class IInputSystem {
 public:
  /// One pointer, from its latest down on.
  struct PointerEvent {
    PointerEventData eventData;
    Ref<IObject> iObject;  // the owner, until it lifts
    TouchStatus status = TouchStatus::Down;
    Vec2 startScreenPos{0};
    Vec2 currentScreenPos{0};  // as of the latest drag
    Vec2 startWorldPos{0};
    Vec2 currentWorldPos{0};  // likewise
    float dragDistance = 0;   // the sum of the squared moves, in pixels
    int startFrame = 0;
    int lastDragFrame = 0;
  };

  explicit IInputSystem(InteractiveSystem& hub);
  virtual ~IInputSystem() = default;

  // Each answers the object that took the event.
  Ref<IObject> OnPointerDown(const PointerEventData& event);
  Ref<IObject> OnDrag(const PointerEventData& event);
  Ref<IObject> OnPointerUp(const PointerEventData& event);

  /// The objects under a point, front first, and last the scrolling object.
  virtual std::vector<Ref<IObject>> OverlappingListeners(Vec2 worldPos) const;

  /// Scrolls the room if the finger whose event is being handled is near an edge.
  void AutoScroll() const;

  /// Acts as if the finger had lifted where it is. Its further events are passed over.
  void ReleasePointer(int pointerId);
  void ReleaseAllPointers();

  const std::optional<PointerEvent>& GetPointerEvent(int pointerId) const { return pointerEvents[SlotOf(pointerId)]; }
  const std::optional<PointerEvent>& LastPointerEvent() const { return GetPointerEvent(lastPointerId); }
  Ref<IObject> GetPointerEventListener(int pointerId) const;

  /// None when the slot is empty, or holds another pointer's event.
  std::optional<PointerEventData> GetPointerEventData(int pointerId) const;

  /// The world point that is now under the pointer's latest position.
  Vec2 GetCurrentWorldPosition(int pointerId) const;

  /// The same position, from -0.5 to 0.5 across the screen.
  Vec2 GetViewportOffset(int pointerId) const;

  /// The event being handled.
  const std::optional<PointerEventData>& GetCurrentPointerEvent() const { return currentEventData; }
  int noOFTouches() const;

 protected:
  Ref<InteractiveSystem> iSystem;

 private:
  using Handler = Ref<IObject> (IObject::*)(Vec2, int);

  static int SlotOf(int pointerId) { return std::clamp(pointerId, 0, kMaxPointers - 1); }
  PointerEvent& Note(const PointerEventData& event, TouchStatus status);
  Ref<IObject> Deliver(const PointerEventData& event, const Ref<IObject>& owner, Handler handler);
  bool IsDown(int pointerId) const;
  void OnTap(Vec2 worldPos, int pointerId) const;

  std::array<std::optional<PointerEvent>, kMaxPointers> pointerEvents;
  std::optional<PointerEventData> currentEventData;
  int lastPointerId = 0;
};

}  // namespace lumo::core
