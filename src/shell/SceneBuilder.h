#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace lumo::core {
class IAudioSystem;
class InteractiveSystem;
}  // namespace lumo::core

namespace lumo::palette {
class CharacterPalette;
}

namespace lumo::shell {

class SceneTransition;

/// The builder's link to the hub of the current scene, which may have none.
class SceneDelegate : public Object {
 public:
  Routine OnSceneLoaded(Json configData);
  Routine OnSceneUnload();

  Ref<core::InteractiveSystem> iSystem;
};

/// Changes from one scene to the next behind the loading transition. Requests come from GameManager_2.
class SceneBuilder : public Component {
  LUMO_COMPONENT(SceneBuilder, Component, snowFall, snowButton, LoadingScreenTemplate, OnClick_snowfall)

 public:
  /// None until the home screen has been loaded.
  static Ref<SceneBuilder> Instance() { return InstanceOf<SceneBuilder>(); }

  /// True from a request until the new scene is ready behind the transition. False when there is no builder.
  static bool IsSceneLoading();

  /// The first T on one of the scene's root objects.
  template <class T>
  static Ref<T> FetchObjectFromScene(const Scene& scene) {
    for (const Ref<Node>& root : scene.Roots()) {
      if (Ref<T> found = root->Get<T>()) return found;
    }
    return nullptr;
  }

  /// Whether a request would be taken: not while a load runs, nor for a scene that the game does not have.
  static bool CanLoad(const std::string& sceneName);

  void LoadScene(const std::string& sceneName, const Json& configData);

  /// Whether the latest load is over, its transition included.
  bool IsAtRest() const { return !latestLoad; }

  Ref<core::InteractiveSystem> GetInteractiveSystem() const { return sceneDelegate.iSystem; }

  void PlayAndStopSnowFall();
  void OnClick_snowfall();

  void OnCreate() override;
  void OnUpdate() override;

  SceneDelegate sceneDelegate;

  /// The drawer of the current scene, if it has one.
  Ref<palette::CharacterPalette> characterPalette;

 private:
  Routine Load(std::string sceneName, Json configData);
  Routine ReplaceScene(std::string sceneName, Json configData, int shownAtFrame);
  void Settle(const Json& configData, int month);
  void SwitchMenuMusic(const Json& configData);

  Template<> snowFall;
  Ref<Node> snowButton;
  Template<SceneTransition> LoadingScreenTemplate;

  RoutineHandle loadingRoutine;
  RoutineHandle latestLoad;
  int loadCount = 0;
  Ref<core::IAudioSystem> iAudioSystem;
  Json currentConfigData;  // null during a load
  Ref<Node> snowfalling;
  bool play = true;  // whether the snow counts as shown
};

}  // namespace lumo::shell
