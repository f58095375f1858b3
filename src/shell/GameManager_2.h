#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/system/Clock.h"
#include "shell/SceneStack.h"

namespace lumo {
class Anchor;
}  // namespace lumo

namespace lumo::platform {
class PluginManager;
}

namespace lumo::shell {

class GameSceneDataScriptable;
class ScreenManager;

/// Lasts for the whole run: the one door for scene changes, the history behind Back, and the sound switch.
class GameManager_2 : public Component {
  LUMO_COMPONENT(GameManager_2, Component, backButton, GlobalVolumeButtonON, GlobalVolumeButtonOFF, gameSceneData,
                 SoundPack, updatedRecttransform, initialRectTransform, interstitialInterval, screenManager,
                 pluginManager, OnBack, ToggleGlobalVolume, ToggleSoundButton)

 public:
  /// Made on the spot if there is none. To ask without making one, use `InstanceOf<GameManager_2>()`.
  static GameManager_2& Instance();

  /// Ignored while a load runs, and for a scene that the game does not have.
  static void LoadScene(const std::string& sceneName, Json configData = {});

  // These walk the table of game scenes and leave the history as it is.
  static void LoadNextGameScene();
  static void LoadPreviousGameScene();

  // These do nothing when there is no manager.
  static void ShowBackButton(bool show);
  static void ShowGlobalVolumeButton(bool show);

  /// Makes Back from the next scene lead to this island's screen, and from there home.
  void ChangeStack(const std::string& levelSelectScene);

  /// Offers Back to the current screen, then to the scene, then to the history. Ignored while a load runs.
  void OnBack();
  int HistoryCount() const { return historyS.Count(); }
  /// The least time between two advertisements.
  int InterstitialInterval() const { return interstitialInterval; }

  GameSceneDataScriptable& GameSceneData() const;

  /// 1 with the sound on, 0 with it off.
  static int GlobalVolume();
  void SetGlobalVolume(int volume);
  void ToggleGlobalVolume();
  void ToggleSoundButton();
  void UpdateSoundPackPosition();

  /// The launch counter.
  static int Count();
  static void SetCount(int count);

  void UpdateConsent();

  /// Runs the action after an interstitial, and not at all when none is due or can be shown.
  Routine RequestInterstitialAd(std::function<void()> action);
  void ShowExitDialog();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  bool isRateUsDialogPopped = false;

 private:
  void StepThroughGameScenes(bool forward);
  void ReturnToPreviousScene();

  Ref<Node> backButton;
  Ref<Node> GlobalVolumeButtonON;
  Ref<Node> GlobalVolumeButtonOFF;
  Template<GameSceneDataScriptable> gameSceneData;
  Ref<Node> SoundPack;
  Ref<Anchor> updatedRecttransform;
  Ref<Anchor> initialRectTransform;
  int interstitialInterval = 60;  // seconds
  Ref<ScreenManager> screenManager;
  Ref<platform::PluginManager> pluginManager;

  SceneStack historyS;
  std::string currentSceneID;
  std::string currentSceneName;
  Ref<Anchor> rectTransform;
  Vec2 initialSoundPackOffset{0};
  DateTime nextInterstitialTime;
};

/// The target of a button that opens the map.
class GM_Delegate : public Component {
  LUMO_COMPONENT(GM_Delegate, Component, Play)

 public:
  void Play();
};

/// Left under the game manager to carry a repaired boat into the next scene.
class SceneObjectConnection : public Component {
  LUMO_COMPONENT(SceneObjectConnection, Component, isBoatRepaired, boatColor)

 public:
  void OnCreate() override;

  bool isBoatRepaired = false;
  Color boatColor;
};

}  // namespace lumo::shell
