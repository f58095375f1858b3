#pragma once

#include <vector>

#include "core/systems/InteractiveSystem.h"

namespace lumo::library {

/// The hub of a room that has a hidden area, which cannot be scrolled to.
class HiddenContinuous : public core::InteractiveSystem {
  LUMO_COMPONENT(HiddenContinuous, InteractiveSystem, parentCollider, hiddenCollider, SwitchScene)

 public:
  /// Takes the camera to the other area.
  void SwitchScene();

  /// The extents of both areas, the one in view or not.
  std::vector<Rect> Areas() const;

 private:
  Ref<Collider> parentCollider;  // the extent of the main area
  Ref<Collider> hiddenCollider;
  bool isHiddenScene = false;
};

}  // namespace lumo::library
