#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/system/Math.h"
#include "engine/system/Service.h"

namespace lumo {

class Component;

inline constexpr int kMaxPointers = 10;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position{0};  // pixels, y up
  Vec2 delta{0};     // since this pointer's previous event
};

/// A component that gets pointers. Whoever takes a pointer's down also gets its drags and its up.
class PointerListener {
 public:
  virtual ~PointerListener() = default;

  virtual bool TakesPointer(const PointerEventData& /*event*/) { return true; }
  virtual void OnPointerDown(const PointerEventData& event) = 0;
  virtual void OnDrag(const PointerEventData& event) = 0;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

/// Listeners are offered a pointer in this order, and among equals the latest first.
enum class PointerPriority { Widgets, Scene };

/// Collects what the window or a script reports, and hands it out at the start of each frame.
class Input {
 public:
  /// The device's own number for a finger. The game sees the lowest free pointer id instead.
  using Finger = std::int64_t;
  static constexpr Finger kMouse = -1;  // always pointer 0

  /// For as long as the component lives; it is passed over while inactive or disabled.
  void Listen(const Ref<PointerListener>& listener, PointerPriority priority);

  /// Whether Back (Escape) was pressed for this frame.
  bool BackPressed() const { return now.back; }

  /// What was typed for this frame, as UTF-8, with '\b' for Backspace and '\n' for Enter.
  const std::string& TypedText() const { return now.text; }

  /// The pointer's latest event, while it is down.
  std::optional<PointerEventData> Pointer(int pointerId) const;
  int PointerCount() const;

  // For the window and scripts.

  void Press(Finger finger, Vec2 position) { queue.push_back({Change::Down, finger, position}); }
  void Move(Finger finger, Vec2 position) { queue.push_back({Change::Move, finger, position}); }
  void Lift(Finger finger, Vec2 position) { queue.push_back({Change::Up, finger, position}); }
  void PressBack() { next.back = true; }
  void Type(std::string_view text) { next.text += text; }

  /// Lifts every finger where it is, as when the window loses focus.
  void LiftAll() { queue.push_back({Change::AllUp}); }

  /// Called by the Engine.
  void Dispatch();

 private:
  enum class Change { Down, Move, Up, AllUp };
  struct Report {
    Change change;
    Finger finger = 0;
    Vec2 position{0};
  };
  struct Touch {
    Finger finger;
    PointerEventData last;
    Vec2 position;  // ahead of `last` until the frame's one drag is sent
    Ref<PointerListener> owner;
  };
  struct Keys {
    bool back = false;
    std::string text;
  };
  struct Listener {
    Ref<PointerListener> listener;
    PointerPriority priority;
  };

  void Apply(const Report& report);
  void Begin(Finger finger, Vec2 position);
  void End(std::optional<Touch>& touch);
  static void Deliver(Touch& touch, void (PointerListener::*handler)(const PointerEventData&));

  std::deque<Report> queue;
  std::array<std::optional<Touch>, kMaxPointers> touches;
  std::vector<Listener> listeners;
  Keys now;
  Keys next;
};

}  // namespace lumo
