#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace lumo {
class Image;
}

namespace lumo::core {
class InteractiveSystem;
}

namespace lumo::shell {

/// Zooms the camera while a full-screen image fades, to hide a switch between two views of one scene.
class TransitionManager : public Component {
  LUMO_COMPONENT(TransitionManager, Component, interactiveSystem, fadingSpeed, image, transitionSound)

 public:
  /// Zooms in and covers the view.
  Routine FadeOut();

  /// Zooms out and uncovers the view.
  Routine FadeIn();

 private:
  Routine Fade(float fromCover, float toCover);

  Ref<core::InteractiveSystem> interactiveSystem;
  float fadingSpeed = 0.05F;  // of the way, per frame
  Ref<Image> image;
  Sound transitionSound;
};

}  // namespace lumo::shell
