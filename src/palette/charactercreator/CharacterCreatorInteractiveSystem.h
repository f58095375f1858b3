#pragma once

#include "core/systems/IInputSystem.h"
#include "core/systems/InteractiveSystem.h"

namespace lumo::core {
class IECharacterSpawner;
}

namespace lumo::characters {
class CharacterBehaviour;
}

namespace lumo::palette {

class CharacterCreator;
class CharacterPalette;

/// The hub of the character creator's island, which has two storeys: a studio to play in, and the dressing chamber.
class CharacterCreatorInteractiveSystem : public core::InteractiveSystem {
  LUMO_COMPONENT(CharacterCreatorInteractiveSystem, core::InteractiveSystem, characterCreator, characterSpawner)

 public:
  void OnCreate() override;
  Routine OnSceneLoaded(Json config) override;

  /// Keeps the character in the chamber, and nothing else of the island.
  Routine OnSceneUnload() override;
  void RegisterTouchCollider(Collider& touchCollider, core::IObject& object) override;

  /// Has the character hop into the chamber; false if that refuses it.
  bool SetCharacter(characters::CharacterBehaviour& character, bool saveData);

  /// Shows the chamber, with whoever stands on the pad in it. Everybody else goes back into the drawer.
  void SwitchToCreator();

  /// Shows the studio, with the chamber's character on the pad.
  void SwitchToScene();

  /// If the chamber is empty: opens the drawer, has one of its characters hop in, and closes it, with a pause between.
  Routine FillChamber(float pause);

  bool IsCreatorMode = false;
  Ref<CharacterPalette> palette;

 private:
  Ref<CharacterCreator> characterCreator;
  Ref<core::IECharacterSpawner> characterSpawner;
};

/// While the chamber shows, lets touches reach the drawer only.
class CharacterCreatorInputSystem : public core::IInputSystem {
 public:
  using IInputSystem::IInputSystem;

  std::vector<Ref<core::IObject>> OverlappingListeners(Vec2 worldPos) const override;
};

}  // namespace lumo::palette
