/*
 * Moves characters between rooms through a shared store of travellers. Leaving, SaveTeleporter
 * hands over everyone inside before the next scene is loaded. Arriving, PortalOut hides the
 * traveller and starts OnSceneLoad, which puts it at the portal and adds it to the room once
 * loading is over.
 */
#include "shell/portals/Portal.h"

#include "characters/PaletteObject.h"
#include "core/systems/IOScrollingObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"
#include "palette/CharacterPalette.h"
#include "palette/ISystemTab.h"
#include "shell/GameManager_2.h"
#include "shell/SceneBuilder.h"

namespace lumo::shell {
namespace {

using characters::PaletteObject;
using palette::ISystemTab;

constexpr Vec3 kWaitingPoint{0, 0, -11};

}  // namespace

LUMO_DEFINE(Portal);

void Portal::OpenRandomScene() {
  // The child may have left by Back meanwhile; then those inside stay in this room.
  if (!SceneBuilder::CanLoad(sceneName)) return;
  // Must come before the load, while the characters still exist in this room.
  SaveTeleporter();
  GameManager_2::LoadScene(sceneName, SceneConfigHelper::ForRoom(islanName, sceneID, bundleName));
}

void Portal::SaveTeleporter() {
  const auto travellers = ISystemTab::GetSystemTab(ISystemTab::kPortal);
  for (const Ref<PaletteObject>& character : GetNode().GetAllInChildren<PaletteObject>()) {
    // Taken off this room's list first, so that the character belongs to the travellers alone.
    std::erase(iSystem->gameplay.paletteObjects, character);
    ISystemTab::AddObjectTo(*character, travellers);
    travellers->SaveObjectData(*character);
    palette::CharacterPalette::Of(iSystem)->database.SaveCharacterState(*character);
  }
}

void Portal::PortalOut(PaletteObject& character, const Json& /*node*/) {
  character.SetParent(this);
  character.SetLocalPosition(kWaitingPoint);
  character.GetNode().SetActive(false);
  Start(OnSceneLoad(character));
}

Routine Portal::OnSceneLoad(Ref<PaletteObject> character) {
  AimCamera();
  // From here on the traveller hangs under the room's system, no longer under the portal, so its
  // local position is measured from there.
  character->GetNode().SetParent(iSystem->GetNode());
  character->GetNode().SetPosition(Position());
  co_await WaitWhile(SceneBuilder::IsSceneLoading);
  Adopt(*character);
}

void Portal::Adopt(core::IObject& character) const {
  // Without a palette in the room, nothing is recorded.
  if (const Ref<core::Drawer> drawer = iSystem->gameplay.palette) drawer->Adopt(character);
}

void Portal::AimCamera() const { iSystem->scrollingListner->ChangeCameraPosition(Position().x); }

}  // namespace lumo::shell
