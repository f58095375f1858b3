#pragma once

#include <string>

#include "shell/SceneConfigHelper.h"
#include "shell/TapOnlyObject.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::shell {

/// The GUID under which the baker keeps the picture that it took of a room.
inline std::string RoomPictureGuid(const std::string& sceneName) { return "rooms/" + sceneName; }

/// A room's card on its island's screen. It hides itself if the game has no such room.
class SceneSelectionItem : public TapOnlyObject {
  LUMO_COMPONENT(SceneSelectionItem, TapOnlyObject, sceneName, sceneID, bundleName, _islandName, playImage, picture)

 public:
  void OnCreate() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  /// It belongs to its island's screen, never to a room.
  core::SavedBy Keeper() const override { return core::SavedBy::Nobody; }

  std::string sceneName;
  std::string sceneID;
  IslandNames _islandName = IslandNames::None;

 private:
  std::string bundleName = "Bundle_1";
  Ref<Node> playImage;
  Ref<SpriteRenderer> picture;
};

}  // namespace lumo::shell
