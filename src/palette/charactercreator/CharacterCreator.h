#pragma once

#include <string>

#include "core/entities/IEntity.h"
#include "engine/audio/Sound.h"
#include "palette/charactercreator/CharacterAssetManager.h"

namespace lumo {
class Canvas;
class Image;
class ParticleSystem;
class ScrollStrip;
}  // namespace lumo

namespace lumo::palette {

class CharacterCreatorInteractiveSystem;

/// The dressing chamber with its buttons. What is tapped is put on at once.
class CharacterCreator : public Component {
  LUMO_COMPONENT(CharacterCreator, Component, characterAssetManager, categoryContent, firstCategory, itemStrip, cache,
                 canvas, itemSelectionSprite, selectedCharacter, characterStandPoint, characterScale, poof,
                 characterSwitchSound, categorySelectSound, resetSound, GreenButtonClicked, Reset)

 public:
  void Init(CharacterCreatorInteractiveSystem& hub);

  /// Puts a character into the chamber, with a hop or at once, and sends the one that stood there to the drawer.
  /// Refuses while busy, and a character that cannot be dressed.
  bool SetCharacter(characters::CharacterBehaviour& newCharacter, bool lerp, bool saveData);

  /// Whether somebody is hopping in or being reset.
  bool IsBusy() const { return static_cast<bool>(settingNewCharacter); }
  void SaveData() const;

  /// Saves and leaves the island.
  void GreenButtonClicked();

  /// Swaps the character for a fresh one in the same slot.
  void Reset();

  void OnLateUpdate() override;

  Ref<characters::CharacterBehaviour> character;

 private:
  void OnCategorySelected(Node& category);
  void ShowAsSelected(Node& category, bool isSelected) const;
  void OnItemSelected(const Wearable& item);
  void Highlight(const Ref<Image>& background);
  Routine MoveCharacterInChamber(Ref<characters::CharacterBehaviour> hopper);
  Routine ResetCharacter();

  Template<CharacterAssetManager> characterAssetManager;
  Ref<Node> categoryContent;  // its children are named after the categories
  Ref<Node> firstCategory;
  Ref<ScrollStrip> itemStrip;
  Ref<Node> cache;  // inactive; holds the item buttons that are not on show
  Ref<Canvas> canvas;
  Sprite itemSelectionSprite;
  Ref<Node> selectedCharacter;  // the chamber
  Vec3 characterStandPoint{0};
  Vec3 characterScale{1};
  Ref<ParticleSystem> poof;
  Sound characterSwitchSound, categorySelectSound, resetSound;

  Ref<CharacterCreatorInteractiveSystem> iSystem;
  WearableLists wearableLists;
  Ref<Node> lastCategorySelected;
  Ref<Image> lastSelectedItem;
  Sprite plainItemSprite;
  RoutineHandle settingNewCharacter;
};

/// Where a character that is pulled out of the drawer is let go to enter the chamber.
class CharacterDropArea : public core::IEntity {
  LUMO_COMPONENT(CharacterDropArea, core::IEntity)

 public:
  void Init() override { id = core::ID::CHARACTER_SPAWNER; }
  bool OnHandleInteractee(core::IObject& interactee) override;
};

}  // namespace lumo::palette
