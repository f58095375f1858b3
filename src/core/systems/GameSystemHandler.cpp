/*
 * Brings the character drawer into a room for play and leaves loading, saving and sliding to it.
 * SetCharacterPalette records the drawer and its tab and collects the characters that the tab
 * places, each of them once.
 */
#include "core/systems/GameSystemHandler.h"

#include "characters/PaletteObject.h"
#include "palette/CharacterPalette.h"
#include "palette/ISystemTab.h"
#include "shell/assets/AssetLoader.h"

namespace lumo::core {

Routine GameSystemHandler::OnSceneLoaded(Json configData, Json /*sceneData*/) {
  mannequin = Template<>(shell::AssetLoader::GuidOfName("Mannequin"));
  const Ref<Drawer> original = shell::AssetLoader::LoadAssetByName<Drawer>("CharacterPalette");
  // Without the asset the palette stays unset, which unloading and the camera update allow for.
  if (!original) co_return;
  palette = Instantiate(*original);
  // SetCharacterPalette may assign the palette again during this wait; the next line hides
  // whichever drawer is set by then.
  co_await palette->OnSceneLoaded(iSystem, configData);
  palette->GetNode().SetActive(false);
}

void GameSystemHandler::SetCharacterPalette(std::shared_ptr<lumo::palette::ISystemTab> tab,
                                            lumo::palette::CharacterPalette& drawer) {
  palette = drawer;
  Tab = std::move(tab);
  if (!Tab) return;
  for (const Ref<characters::PaletteObject>& character : Tab->ApplyPlacement(drawer.database)) {
    // A portal may have counted it in already.
    if (std::ranges::find(paletteObjects, character) == paletteObjects.end()) paletteObjects.push_back(character);
  }
}

void GameSystemHandler::OnSceneUnload(Json& /*data*/) {
  if (palette) palette->OnSceneUnload();
}

Vec3 GameSystemHandler::UpdateCamera(Vec3 cameraPosition) {
  if (palette && palette->GetNode().IsActive()) palette->UpdatePositions();
  return ISystemHandler::UpdateCamera(cameraPosition);
}

}  // namespace lumo::core
