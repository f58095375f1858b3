/*
 * Tints a sprite, either steadily or in a pulse that swings its opacity between two limits.
 */
#include "objects/library/lights/IOSprite.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::library {
namespace {

constexpr float kStepTime = 0.2F;  // seconds
constexpr int kFirstTenths = 5;    // of full opacity
constexpr int kFaintestTenths = 3;
constexpr int kStrongestTenths = 9;

}  // namespace

LUMO_DEFINE(IOSprite);

Routine IOSprite::Light_Blinking(Color color) {
  for (int tenths = kFirstTenths, step = -1;; tenths += step) {
    SetColor(color.WithAlpha(static_cast<float>(tenths) / 10));
    co_await Seconds(kStepTime);
    // The tenths run 5, 4, 3, 4 and so on to 9, then down again, 2.4 seconds a round. Whole
    // numbers make this comparison exact.
    if (tenths == kFaintestTenths || tenths == kStrongestTenths) step = -step;
  }
}

void IOSprite::SetColor(Color color) const { Get<SpriteRenderer>()->color = color; }

}  // namespace lumo::library
