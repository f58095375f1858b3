/*
 * Shows a slot's saved picture, opens its room, and on request deletes what was saved of it. The
 * picture, the JSON record and the drawer's entry for the room all go by the one SceneId, so Wipe
 * clears all three and then calls ShowThumbnail to bring the slot up to date.
 */
#include "palette/scenecreator/RoomSelector.h"

#include "engine/render/Texture.h"
#include "engine/scene/Define.h"
#include "engine/ui/Image.h"
#include "palette/ISystemTab.h"
#include "platform/UIManager.h"
#include "shell/GameManager_2.h"
#include "shell/storage/StorageManager.h"

namespace lumo::palette {

namespace Storage = shell::StorageManager;

LUMO_DEFINE(RoomSelector);

void RoomSelector::OnStart() {
  // Must be kept before ShowThumbnail overwrites the sprite, as an emptied slot goes back to it.
  emptyPicture = roomImage->sprite;
  ShowThumbnail();
}

void RoomSelector::ShowThumbnail() const {
  const std::optional<std::string> bytes = Storage::ReadBytesNow(SceneId() + ".png");
  resetButton->SetActive(bytes.has_value());
  const Texture thumbnail = bytes ? Texture::Decode(*bytes) : Texture();
  // Bytes that give no texture also end at the empty picture, though the reset button then shows,
  // since it goes by the file alone.
  roomImage->sprite = thumbnail ? Sprite(thumbnail) : emptyPicture;
}

void RoomSelector::OnRoomSelected() const {
  shell::GameManager_2::LoadScene(sceneName, Json::Object({{"sceneId", SceneId()}, {"createMode", 1}}));
}

void RoomSelector::ResetRoom() {
  platform::UIManager().showDialog("Lumo", "Do you want to reset this room?", {"Yes", "Cancel"},
                                   [slot = Ref(this)](int button) {
                                     if (slot && button == 0) slot->Wipe();
                                   });
}

void RoomSelector::Wipe() const {
  Storage::Delete(SceneId() + ".json");
  Storage::Delete(SceneId() + ".png");

  // Whoever was in the room goes back to the drawer, or they would be left sitting on thin air.
  ISystemTab::Init();
  ISystemTab::GetSystemTab(SceneId())->characters = Json::Object();
  ISystemTab::SaveAll();
  ShowThumbnail();
}

}  // namespace lumo::palette
