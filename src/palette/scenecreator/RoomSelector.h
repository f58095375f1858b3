#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace lumo {
class Image;
}

namespace lumo::palette {

/// A slot for one of the child's own rooms. It shows the room as it was left, opens it, and empties it.
class RoomSelector : public Component {
  LUMO_COMPONENT(RoomSelector, Component, sceneName, roomId, roomImage, resetButton, OnRoomSelected, ResetRoom)

 public:
  void OnStart() override;
  void OnRoomSelected() const;

  /// Asks first.
  void ResetRoom();

 private:
  std::string SceneId() const { return "custom_rooms/" + roomId; }
  void ShowThumbnail() const;
  void Wipe() const;

  std::string sceneName;  // of the bare room
  std::string roomId;
  Ref<Image> roomImage;
  Ref<Node> resetButton;
  Sprite emptyPicture;
};

}  // namespace lumo::palette
