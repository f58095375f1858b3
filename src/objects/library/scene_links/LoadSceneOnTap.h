#pragma once

#include <string>

#include "shell/SceneConfigHelper.h"
#include "shell/TapOnlyObject.h"

namespace lumo::library {

/// Opens another room when tapped; with an animator, after a short send-off.
class LoadSceneOnTap : public shell::TapOnlyObject {
  LUMO_COMPONENT(LoadSceneOnTap, TapOnlyObject, sceneId, sceneName, animator, levelSelectScene, islandName,
                 isPreviousScene)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  void Load() const;

  std::string sceneId;
  std::string sceneName;
  Ref<Animator> animator;
  std::string levelSelectScene = "LevelSelectionScene";
  shell::IslandNames islandName = shell::IslandNames::None;
  bool isPreviousScene = false;  // Back from the other room leads to `levelSelectScene`, not here
  RoutineHandle sendOff;
};

}  // namespace lumo::library
