#pragma once

#include <string>
#include <vector>

#include "core/systems/Drawer.h"
#include "engine/audio/Sound.h"
#include "palette/CharacterDatabase.h"

namespace lumo::core {
class GameSystemHandler;
}

namespace lumo::characters {
class AnimationSelector;
}

namespace lumo::palette {

class BatchPaletteContent;
class CharacterCreatorInteractiveSystem;

/// The tab that shows the current island's picture.
struct CategoryButton {
  LUMO_RECORD(CategoryButton, transform)

  void SetAnimation(const Template<>& icon);

  Ref<Node> transform;
  Ref<Node> animation;
};

/// The drawer of characters at the bottom of a room. It keeps the books on who is in the room and who is in the row.
class CharacterPalette : public core::Drawer {
  LUMO_COMPONENT(CharacterPalette, core::Drawer, paletteHidePosition, paletteShowPosition, cameraHidePosition,
                 cameraShowPosition, data, customCharacterAnim, emptyCustomCharacter, content, animationSelector,
                 worldBtn, tabBar, adultLight, kidLight, favouritesLight, onOffButton, openMark, closeMark, dropSound,
                 OnToggleButton, ToggleWorld, ToggleCharacters, ToggleFavourites)

 public:
  /// The drawer of that room, if it has one.
  static Ref<CharacterPalette> Of(const Ref<core::InteractiveSystem>& hub);

  void Init() override { id = core::ID::CHARACTER_PALETTE; }
  Routine OnSceneLoaded(Ref<core::InteractiveSystem> hub, Json configData) override;
  void OnSceneUnload() override;
  void UpdatePositions() override;
  void IUpdate() override;

  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnBackgroundTap() override;
  bool OnBackButton() override;

  /// Takes a character back, while it is open.
  bool OnHandleInteractee(IObject& interactee) override;

  // Tabs

  void ToggleWorld();
  void ToggleCharacters(int types);
  void ToggleFavourites();
  void SetCurrentTab(PaletteTab tab);

  // Who is where. These only keep the books; BatchPaletteContent moves characters into and out of the row.

  bool IsObjectInCurrentScene(const characters::PaletteObject& object) const;
  bool IsObjectInCurrentScene(const std::string& guid) const;
  void TransferObjectToCurrentScene(characters::PaletteObject& object);
  void TransferObjectFromCurrentScene(characters::PaletteObject& object);
  void Adopt(IObject& character) override;
  void SaveCharacterState(IObject& character) override;

  /// The scale that characters take when they leave the drawer.
  void ChangeCharacterScaling(float scale);
  bool IsCharacterCreatorMode() const;

  CharacterDatabase database;
  PaletteTab currentTab;
  Ref<BatchPaletteContent> content;
  Template<characters::AnimationSelector> animationSelector;
  Ref<core::GameSystemHandler> CurrentGameSystem;
  Ref<CharacterCreatorInteractiveSystem> CharacterCreator;  // on its island only

 private:
  void OnToggleButton() { TogglePalette(); }
  void ShowTab(PaletteTab tab, const Ref<Node>& light);

  // Its own height under the camera, and how far the camera gives way.
  float paletteHidePosition = 0;
  float paletteShowPosition = 0;
  float cameraHidePosition = 0;
  float cameraShowPosition = 0;

  std::vector<CharacterPaletteData> data;
  Template<> customCharacterAnim;
  Template<characters::CharacterBehaviour> emptyCustomCharacter;
  CategoryButton worldBtn;
  Ref<Node> tabBar;
  Ref<Node> adultLight, kidLight, favouritesLight;  // behind the picture of the tab on show
  Ref<Node> onOffButton;
  Ref<Node> openMark, closeMark;
  Sound dropSound;

  bool IsLoading = true;
  float paletteVisiblity = 0;  // follows the number of IsShowing
};

/// Has characters leave the drawer at the room's own `CharScale`.
class PalleteModifier : public Component {
  LUMO_COMPONENT(PalleteModifier, Component)

 public:
  void OnUpdate() override;
};

}  // namespace lumo::palette
