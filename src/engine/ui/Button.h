#pragma once

#include "engine/audio/Sound.h"
#include "engine/ui/PointerArea.h"

namespace lumo {

class ScrollStrip;

/// Gives under a finger, and sounds and acts when the finger is lifted on it. In a scroll strip, a drag scrolls
/// instead.
class Button : public PointerArea {
  LUMO_COMPONENT(Button, PointerArea, onClick, sound, interactable, paleAlpha, pressedScale)

 public:
  /// As if it were tapped.
  void Click();

  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnDisable() override;
  void OnLateUpdate() override;

  Event<> clicked;
  Call onClick;
  Sound sound;
  bool interactable = true;  // when false it is pale and only blocks
  float paleAlpha = 0.45F;
  float pressedScale = 0.9F;

 protected:
  /// Runs before the click's listeners.
  virtual void OnClick() {}

 private:
  struct Press {
    PointerEventData down;
    bool isOver = true;
    Ref<ScrollStrip> scrolled = nullptr;
  };

  bool Reaches(Vec2 pixels) const;
  void SetSqueeze(float factor);

  std::optional<Press> press;
  float squeeze = 1;
  Vec3 restScale{1};
  bool isPale = false;
};

}  // namespace lumo
