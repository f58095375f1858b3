/*
 * Runs the decorating side of a room. Loading clones the palette drawer under the camera and
 * restores the two skins from the scene data; unloading writes them back under the same keys. Back
 * starts a routine that hides the controls, closes an open drawer, stores a screenshot and then
 * passes Back on to the game manager.
 */
#include "core/systems/CreatorSystemHandler.h"

#include "core/TransformExtension.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "shell/GameManager_2.h"
#include "shell/assets/AssetLoader.h"
#include "shell/storage/StorageManager.h"

namespace lumo::core {

namespace {

constexpr std::string_view kWallKey = "SkinnedWall";
constexpr std::string_view kFloorKey = "SkinnedFloor";
constexpr float kDrawerClosingTime = 1;  // seconds

/// The square in the middle of the screen.
Texture CaptureThumbnail(int side) {
  const Texture screen = Service<Graphics>().CaptureScreen();
  // A screen of 1920 by 1080 is cut from x = 420 to a square of 1080. The width must not be less
  // than the height, or the cut would start at a negative x.
  return screen.Cropped((screen.Width() - screen.Height()) / 2, 0, screen.Height(), screen.Height()).Scaled(side, side);
}

}  // namespace

Routine CreatorSystemHandler::OnSceneLoaded(Json /*configData*/, Json sceneData) {
  if (const Ref<Drawer> original = shell::AssetLoader::LoadAssetByName<Drawer>("CreatorPalette")) {
    palette = Instantiate(*original, {.parent = iSystem->Camera->GetNode()});
    palette->GetNode().SetActive(false);
  }
  // A room without a saved skin keeps the one it has.
  if (skinnedWall && !sceneData[kWallKey].IsNull()) skinnedWall->FromJSON(sceneData[kWallKey]);
  if (skinnedFloor && !sceneData[kFloorKey].IsNull()) skinnedFloor->FromJSON(sceneData[kFloorKey]);
  // Furniture was left working until everybody had sat down again.
  InitAllEntities();
  IsActive = true;
  co_return;
}

void CreatorSystemHandler::InitIEntity(IEntity& entity) {
  // Whatever the child can bring into the room can be thrown away again, and cannot be pushed out of reach.
  entity.onReleaseFilter.AddInteractors({ID::TRASH, ID::BOUNDARIES});
  entity.InitInCreateMode();
}

void CreatorSystemHandler::OnSceneUnload(Json& data) {
  if (skinnedWall) data.Set(kWallKey, skinnedWall->ToJSON());
  if (skinnedFloor) data.Set(kFloorKey, skinnedFloor->ToJSON());
}

void CreatorSystemHandler::OnEnter() {
  ShowMode(true);
  ISystemHandler::OnEnter();
  Show(trash, true);
}

Routine CreatorSystemHandler::OnExit() {
  Show(trash, false);
  ShowMode(false);
  co_await ISystemHandler::OnExit();
}

void CreatorSystemHandler::ShowMode(bool isCreator) const {
  const Ref<Animator> animator = creatorSwitch ? creatorSwitch->Get<Animator>() : nullptr;
  if (animator) animator->SetBool("isCreator", isCreator);
}

bool CreatorSystemHandler::OnBack() {
  if (!IsActive) return false;
  // The stored handle keeps a second Back from starting a second capture.
  if (!capture) capture = iSystem->Start(CaptureThumbnailAndExit());
  return true;
}

Routine CreatorSystemHandler::CaptureThumbnailAndExit() {
  Show(trash, false);
  Show(creatorSwitch, false);
  for (const Ref<Drawer>& drawer : std::vector{palette, iSystem->gameplay.palette}) {
    // At most one drawer is closed, and the wait lets it slide out of the picture.
    if (!drawer || drawer->IsShowing != Drawer::State::Visible) continue;
    drawer->TogglePalette();
    co_await Seconds(kDrawerClosingTime);
    break;
  }
  if (palette) palette->GetNode().SetActive(false);
  // The screen is read after a frame has been drawn without the controls.
  co_await EndOfFrame();
  shell::StorageManager::Write(iSystem->sceneId + ".png", CaptureThumbnail(kThumbnailSide).ToPng());
  co_await NextFrame();
  // Cleared before the manager is told, so that a Back which reaches this handler again is not
  // swallowed.
  IsActive = false;
  if (const auto& manager = InstanceOf<shell::GameManager_2>()) manager->OnBack();
}

}  // namespace lumo::core
