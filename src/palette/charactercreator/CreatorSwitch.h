#pragma once

#include "core/entities/IObject.h"

namespace lumo::core {
class IECharacterSpawner;
}

namespace lumo::shell {
class TransitionManager;
}

namespace lumo::palette {

class CharacterCreator;
class CharacterCreatorInteractiveSystem;

/// The changing booth in the studio, which leads to the dressing chamber and back.
class CreatorSwitch : public core::IObject {
  LUMO_COMPONENT(CreatorSwitch, core::IObject, transitionManager, characterCreator, characterSpawner, machineAnimator,
                 chamberTransform, touchBlocker, SwitchToCreator, SwitchToScene)

 public:
  void Init() override { creatorIsystem = iSystem.As<CharacterCreatorInteractiveSystem>(); }
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// In the chamber: uses the key up while somebody hops in, else saves and lets it pass.
  bool OnBackButton() override;

  // These answer whether a switch began; only one runs at a time.
  bool SwitchToCreator();
  bool SwitchToScene();

 private:
  Routine EnterChamber();
  Routine CentreCamera();
  Routine LeaveChamber();

  Ref<shell::TransitionManager> transitionManager;
  Ref<CharacterCreator> characterCreator;
  Ref<core::IECharacterSpawner> characterSpawner;
  Ref<Animator> machineAnimator;
  Ref<Node> chamberTransform;
  Ref<Node> touchBlocker;  // keeps fingers off the character on its way out

  Ref<CharacterCreatorInteractiveSystem> creatorIsystem;
  RoutineHandle switching;
};

/// Lets an animation play a sound on this object's own source.
class SoundTrigger : public Component {
  LUMO_COMPONENT(SoundTrigger, Component, PlaySoundClip)

 public:
  void PlaySoundClip(std::string_view key);
};

}  // namespace lumo::palette
