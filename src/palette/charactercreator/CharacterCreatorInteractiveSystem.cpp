/*
 * Switches the island between its storeys by changing the scroll track, the camera and
 * IsCreatorMode, and hands one character back and forth between the studio's pad and the chamber.
 * Loading ends in the chamber, where FillChamber fetches a random character from the drawer if
 * nobody stands there. The input system reads the same flag to decide which listeners a touch can
 * reach.
 */
#include "palette/charactercreator/CharacterCreatorInteractiveSystem.h"

#include "characters/CharacterBehaviour.h"
#include "core/entities/IECharacterSpawner.h"
#include "core/systems/IOScrollingObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "palette/BatchPaletteContent.h"
#include "palette/CharacterPalette.h"
#include "palette/charactercreator/CharacterCreator.h"

namespace lumo::palette {
namespace {

using characters::CharacterBehaviour;
using State = core::Drawer::State;

constexpr int kStudioTrack = 0;
constexpr int kChamberTrack = 1;
constexpr float kStudioCameraX = -0.7F;

}  // namespace

LUMO_DEFINE(CharacterCreatorInteractiveSystem);

void CharacterCreatorInteractiveSystem::OnCreate() {
  InteractiveSystem::OnCreate();
  iInputSystem = std::make_shared<CharacterCreatorInputSystem>(*this);
}

Routine CharacterCreatorInteractiveSystem::OnSceneLoaded(Json config) {
  // However it was opened, this scene is the creator, and is played in.
  config = config.Clone().Set("playMode", true).Set("CharacterCreator", true).Set("sceneId", Name());
  characterCreator->Init(*this);
  co_await InteractiveSystem::OnSceneLoaded(config);
  // Must be set before SwitchToCreator, which sends characters through the drawer. FillChamber is
  // started and not awaited, so loading does not wait for the hop.
  palette = CharacterPalette::Of(this);
  SwitchToCreator();
  Start(FillChamber(0));
}

Routine CharacterCreatorInteractiveSystem::OnSceneUnload() {
  characterCreator->SaveData();
  gameplay.paletteObjects.clear();
  co_return;
}

void CharacterCreatorInteractiveSystem::RegisterTouchCollider(Collider& touchCollider, core::IObject& object) {
  // A collider on a node of its own is set to scale 1. One on the object's own node is left alone,
  // as this would resize the object itself.
  if (&touchCollider.GetNode() != &object.GetNode()) touchCollider.GetNode().SetLocalScale(Vec3(1));
  InteractiveSystem::RegisterTouchCollider(touchCollider, object);
}

bool CharacterCreatorInteractiveSystem::SetCharacter(CharacterBehaviour& character, bool saveData) {
  return characterCreator->SetCharacter(character, true, saveData);
}

void CharacterCreatorInteractiveSystem::SwitchToCreator() {
  scrollingListner->SetMultilevelIndex(kChamberTrack, true);
  scrollingListner->camPosition.x = 0;
  scrollingListner->lockX = true;
  IsCreatorMode = true;

  const Ref<CharacterBehaviour> onPad = characterSpawner->current.As<CharacterBehaviour>();
  // Walks a copy, so the loop holds even if dropping a character changes the list.
  for (const Ref<characters::PaletteObject>& character : std::vector(gameplay.paletteObjects)) {
    if (character != onPad) palette->content->OnCharacterDropped(character);
  }
  palette->content->UpdatePositions(false);
  // Placed at once, without a hop and without saving.
  if (onPad) characterCreator->SetCharacter(*onPad, false, false);
}

void CharacterCreatorInteractiveSystem::SwitchToScene() {
  scrollingListner->lockX = false;
  scrollingListner->SetMultilevelIndex(kStudioTrack, true);
  // The exchange leaves the chamber empty, so SaveData and OnLateUpdate have nobody to work on
  // while the studio shows.
  characterSpawner->SetCharacter(std::exchange(characterCreator->character, nullptr));
  IsCreatorMode = false;
  cameraPosition.x = kStudioCameraX;
  scrollingListner->ChangeCameraPosition(kStudioCameraX);
}

Routine CharacterCreatorInteractiveSystem::FillChamber(float pause) {
  if (characterCreator->character) co_return;
  palette->TogglePalette(State::Visible);
  co_await Seconds(pause);
  co_await WaitUntil([this] { return palette->content->IsLoaded(); });

  // The child may have been quicker.
  const auto candidates = palette->content->CharactersOnScreen();
  // Checked again because of the waits above. When it ends here, the drawer stays open.
  if (characterCreator->character || candidates.empty()) co_return;
  SetCharacter(*Random().Pick(candidates).As<CharacterBehaviour>(), false);
  co_await Seconds(pause);
  palette->TogglePalette(State::Hidden);
}

std::vector<Ref<core::IObject>> CharacterCreatorInputSystem::OverlappingListeners(Vec2 worldPos) const {
  std::vector<Ref<core::IObject>> listeners = IInputSystem::OverlappingListeners(worldPos);
  if (iSystem.As<CharacterCreatorInteractiveSystem>()->IsCreatorMode) {
    std::erase_if(listeners, [](const Ref<core::IObject>& listener) { return !listener.As<CharacterPalette>(); });
  }
  return listeners;
}

}  // namespace lumo::palette
