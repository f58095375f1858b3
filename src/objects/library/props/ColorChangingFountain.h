#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"

namespace lumo {
class SpriteRenderer;
}  // namespace lumo

namespace lumo::library {

/// A fountain whose water takes another colour at each tap while it runs.
class ColorChangingFountain : public core::IOSimpleTap {
  LUMO_COMPONENT(ColorChangingFountain, IOSimpleTap, waterColor, spriteRenderer, waterSound, PlayEventTriggerSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void PlayEventTriggerSound() { PlaySound(waterSound); }

 private:
  std::vector<Color> waterColor;
  Ref<SpriteRenderer> spriteRenderer;
  Sound waterSound;
  std::size_t count = 0;  // of the colours shown
};

}  // namespace lumo::library
