#pragma once

#include <memory>
#include <vector>

#include "core/systems/ISystemHandler.h"

namespace lumo::characters {
class PaletteObject;
}

namespace lumo::palette {
class CharacterPalette;
class ISystemTab;
}  // namespace lumo::palette

namespace lumo::core {

/// Play mode: brings in the drawer of characters and knows who stands in the room.
class GameSystemHandler : public ISystemHandler {
 public:
  Routine OnSceneLoaded(Json configData, Json sceneData) override;
  void OnSceneUnload(Json& data) override;
  void InitIEntity(IEntity& entity) override { entity.InitInPlayMode(); }
  Vec3 UpdateCamera(Vec3 cameraPosition) override;

  /// Called by the drawer as it loads: brings in the characters that the room's tab lists, if there is a tab.
  void SetCharacterPalette(std::shared_ptr<lumo::palette::ISystemTab> tab, lumo::palette::CharacterPalette& drawer);

  /// The dummy on which clothes are shown while they are carried.
  Template<> mannequin;

  // Kept by the drawer.
  std::vector<Ref<characters::PaletteObject>> paletteObjects;
  std::shared_ptr<lumo::palette::ISystemTab> Tab;  // none in the character creator
};

}  // namespace lumo::core
