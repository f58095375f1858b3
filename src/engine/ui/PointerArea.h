#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "engine/scene/Call.h"
#include "engine/scene/Component.h"
#include "engine/system/Event.h"
#include "engine/ui/Boxed.h"

namespace lumo {

/// A rectangle that takes pointers before the scene does, and before the areas drawn behind it. By itself it only
/// blocks them and tells of them. It covers its `size`, else its object's picture or text box.
class PointerArea : public Component, public Boxed, public PointerListener {
  LUMO_COMPONENT(PointerArea, Component, size, onEnter, onExit)

 public:
  /// The front-most area at a point of the window, in pixels.
  static Ref<PointerArea> At(Vec2 pixels);

  /// The middle of the area in the window, in pixels.
  Vec2 ScreenCenter() const;

  /// Whether a finger is on it, wherever that went down.
  bool IsEntered() const { return isEntered; }

  bool TakesPointer(const PointerEventData& event) override { return At(event.position) == this; }
  void OnPointerDown(const PointerEventData& event) override { pressed.Raise(event); }
  void OnDrag(const PointerEventData& event) override { dragged.Raise(event); }
  void OnPointerUp(const PointerEventData& event) override { released.Raise(event); }

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  Event<const PointerEventData&> pressed, dragged, released;

  /// The first finger went down on it or slid onto it; the last was lifted or slid off.
  Event<> entered, exited;
  Call onEnter, onExit;

 protected:
  Vec2 ToLocal(Vec2 pixels) const;
  Rect Area() const;

 private:
  struct Depth;

  /// None where it does not show.
  std::optional<Depth> DepthAt(Vec2 pixels) const;
  void SetEntered(bool value);

  bool isEntered = false;
};

}  // namespace lumo
