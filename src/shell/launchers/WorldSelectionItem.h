#pragma once

#include <string>

#include "shell/SceneConfigHelper.h"
#include "shell/TapOnlyObject.h"

namespace lumo::shell {

/// An island on the map.
class WorldSelectionItem : public TapOnlyObject {
  LUMO_COMPONENT(WorldSelectionItem, TapOnlyObject, sceneName, _islandName, bundleName)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  /// It belongs to the map, never to a room.
  core::SavedBy Keeper() const override { return core::SavedBy::Nobody; }

  std::string sceneName;
  IslandNames _islandName = IslandNames::None;

 private:
  Json Configuration() const;

  std::string bundleName = "Bundle_1";
};

/// Joins the islands and rooms below it to the hub above it.
class WorldSelectionScreen : public Component {
  LUMO_COMPONENT(WorldSelectionScreen, Component)

 public:
  void OnStart() override;
};

}  // namespace lumo::shell
