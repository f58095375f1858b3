#pragma once

#include "engine/scene/Component.h"

namespace lumo::characters {
class CharacterBehaviour;
}

namespace lumo::core {
class IEntity;
class InteractiveSystem;
}  // namespace lumo::core

namespace lumo::library {

/// An animated carrier that takes a character for one ride. Its animation ends with the event OnAnimationEnd.
class EscalatorChildObject : public Component {
  LUMO_COMPONENT(EscalatorChildObject, Component, onAnimationEndPlacedCharacterOnpalette, localPos, OnAnimationEnd)

 public:
  void OnStart() override;

  /// Sets the character down nearby, or hands it back to the drawer.
  void OnAnimationEnd();

  // Set by the slide that makes the carrier.
  Ref<characters::CharacterBehaviour> ch;
  Ref<core::IEntity> slide;

  bool onAnimationEndPlacedCharacterOnpalette = false;

 private:
  void PlacedRamdomly();

  Vec3 localPos{0, 1.5F, -0.1F};
  Ref<core::InteractiveSystem> isystem;
};

}  // namespace lumo::library
