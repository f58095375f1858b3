/*
 * Drives the camera's zoom and the image's opacity from one cover value, 0 for the full view and 1
 * for the zoomed, opaque one, so that the two stay in step.
 */
#include "shell/TransitionManager.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Define.h"
#include "engine/ui/Image.h"

namespace lumo::shell {
namespace {

constexpr float kFullViewSize = 7.68F;
constexpr float kZoomedViewSize = 3;

}  // namespace

LUMO_DEFINE(TransitionManager);

Routine TransitionManager::FadeOut() {
  interactiveSystem->Audio->PlayOneShot(transitionSound);
  co_await Fade(0, 1);
}

Routine TransitionManager::FadeIn() { return Fade(1, 0); }

Routine TransitionManager::Fade(float fromCover, float toCover) {
  for (float step = 0; step < 1;) {
    // At 0.05 a fade takes about twenty frames. The clamp makes the last pass land exactly on the
    // end values; the speed must be above zero for the loop to end.
    step = Clamp01(step + fadingSpeed);
    const float cover = Lerp(fromCover, toCover, step);
    interactiveSystem->Camera->orthographicSize = Lerp(kFullViewSize, kZoomedViewSize, cover);
    image->color.a = cover;
    co_await NextFrame();
  }
}

}  // namespace lumo::shell
