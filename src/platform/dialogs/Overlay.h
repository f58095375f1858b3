#pragma once

#include "engine/scene/Component.h"

namespace lumo::platform {

/// A dialog or advertisement that lies over everything, outlasts scene changes and takes Back.
class Overlay : public Component {
  LUMO_COMPONENT(Overlay, Component, OnBack)

 public:
  /// The one opened last that is still open, or none.
  static Ref<Overlay> Front();

  virtual void OnBack() { Dismiss(); }
  void OnCreate() override;

 protected:
  /// Hides the overlay at once, so that no second finger can answer it, and destroys it.
  void Dismiss(float destroyDelay = 0);
};

}  // namespace lumo::platform
