#include "shell/SceneBuilder.h"

#include <cmath>

#include "core/sound/IAudioSystem.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Define.h"
#include "engine/system/Memory.h"
#include "platform/AnalyticsManager.h"
#include "platform/PluginManager.h"
#include "platform/ads/AdManager.h"
#include "platform/dialogs/LovingTheGame.h"
#include "shell/GameManager_2.h"
#include "shell/SceneConfigHelper.h"
#include "shell/SceneTransition.h"
#include "shell/screens/ScreenManager.h"

namespace lumo::shell {
namespace {

constexpr float kMinimumRoomLoadSeconds = 5;
constexpr int kDecember = 12;
constexpr float kSnowEmitterWidth = 20;
constexpr float kSnowDepth = 10;  // beyond the camera

bool IsRoom(const Json& configData) { return SceneConfigHelper::GetNextSceneType(configData) == SceneType::GAME_SCENE; }

Ref<platform::LovingTheGame> RateUsPrompt() {
  const Ref<platform::PluginManager> plugin = platform::PluginManager::Instance();
  return plugin ? plugin->LovingTheGame : nullptr;
}

Routine ShowInterstitialIfAsked(Json configData) {
  if (!configData["showInterstitial"].AsBool()) co_return;
  const Ref<platform::PluginManager> plugin = platform::PluginManager::Instance();
  if (Ref<platform::InterstitialAdDelegate> ad;
      plugin && plugin->adManager && plugin->adManager->ShowInterstitialAd(ad)) {
    co_await WaitWhile([ad] { return ad->IsShowing(); });
  }
  configData.Remove("showInterstitial");
}

}  // namespace

// These two run on the hub, so that a fault in a room cannot leave the transition covering the screen for good.

Routine SceneDelegate::OnSceneLoaded(Json configData) {
  if (iSystem) co_await iSystem->Start(iSystem->OnSceneLoaded(configData));
}

Routine SceneDelegate::OnSceneUnload() {
  if (iSystem) co_await iSystem->Start(iSystem->OnSceneUnload());
}

LUMO_DEFINE(SceneBuilder);

void SceneBuilder::OnCreate() {
  if (Instance()) {
    GetNode().SetActive(false);
    GetNode().Destroy();
    return;
  }
  InstanceOf<SceneBuilder>() = this;
  sceneDelegate.iSystem = FindOfType<core::InteractiveSystem>();
  iAudioSystem = FindOfType<core::IAudioSystem>();
  KeepAcrossScenes(GetNode());
}

void SceneBuilder::OnUpdate() {
  if (!currentConfigData.IsNull()) SwitchMenuMusic(currentConfigData);
  const bool isAwayFromHome = GameManager_2::Instance().HistoryCount() > 1;
  snowButton->SetActive(snowfalling && isAwayFromHome && !ScreenManager::CurrentScreen());
}

bool SceneBuilder::IsSceneLoading() { return Instance() && Instance()->loadingRoutine; }

bool SceneBuilder::CanLoad(const std::string& sceneName) {
  if (!Instance() || IsSceneLoading()) return false;
  if (SceneExists(sceneName)) return true;
  LogWarning("there is no scene \"{}\"", sceneName);
  return false;
}

void SceneBuilder::LoadScene(const std::string& sceneName, const Json& configData) {
  if (CanLoad(sceneName)) latestLoad = loadingRoutine = Start(Load(sceneName, configData));
}

Routine SceneBuilder::Load(std::string sceneName, Json configData) {
  const int thisLoad = ++loadCount;
  const int month = Now().Month();
  currentConfigData = nullptr;
  if (RateUsPrompt() && !IsRoom(configData)) RateUsPrompt()->StopTimer();

  const Ref<SceneTransition> transition = LoadingScreenTemplate.Instantiate();
  const int shownAtFrame = FrameCount();
  co_await transition->OnEnter();
  const DateTime sceneStartTime = Now();
  co_await sceneDelegate.OnSceneUnload();
  co_await ReplaceScene(sceneName, configData, shownAtFrame);

  // From here on the next load may begin, and run beside the rest of this one.
  loadingRoutine = {};
  // What the room that was left read of the packages and no longer needs is given back with it.
  GiveBackFreeMemory();
  for (const auto& package : Service<Assets>().Packages()) package->GiveBackPages();
  GameManager_2::Instance().UpdateSoundPackPosition();
  platform::AnalyticsManager::Builder("Scene_Opened").Add("Time_to_load_in_secs", Now() - sceneStartTime).Send();

  co_await ShowInterstitialIfAsked(configData);
  co_await transition->OnExit();
  transition->GetNode().Destroy();
  if (thisLoad == loadCount) Settle(configData, month);
}

Routine SceneBuilder::ReplaceScene(std::string sceneName, Json configData, int shownAtFrame) {
  GameManager_2::ShowBackButton(false);
  GameManager_2::ShowGlobalVolumeButton(false);
  const Ref<Scene> oldScene = ActiveScene();
  // The new scene must not meet the old one's colliders and tagged layers as it wakes.
  for (const Ref<Node>& root : oldScene->Roots()) root->SetActive(false);
  const Ref<Scene> newScene = lumo::LoadScene(sceneName);
  SetActiveScene(*newScene);
  UnloadScene(*oldScene);
  co_await WaitWhile([oldScene] { return static_cast<bool>(oldScene); });

  SwitchMenuMusic(configData);
  sceneDelegate.iSystem = FetchObjectFromScene<core::InteractiveSystem>(*newScene);
  co_await sceneDelegate.OnSceneLoaded(configData);

  // A room's loading screen stays its least time from when it began to cover the screen, to the frame: counted in
  // whole seconds from the end of its entrance, it stayed up to a second and a half longer.
  const float secondsLeft =
      kMinimumRoomLoadSeconds - static_cast<float>(FrameCount() - shownAtFrame) / static_cast<float>(kFramesPerSecond);
  if (IsRoom(configData) && secondsLeft > 0) co_await Seconds(secondsLeft);
}

void SceneBuilder::Settle(const Json& configData, int month) {
  if (month == kDecember) PlayAndStopSnowFall();
  play = true;
  if (RateUsPrompt() && IsRoom(configData)) RateUsPrompt()->tryShowDialog();
  currentConfigData = configData;
}

void SceneBuilder::SwitchMenuMusic(const Json& configData) {
  if (!iAudioSystem) return;
  if (IsRoom(configData)) {
    iAudioSystem->MuteSound();
  } else {
    iAudioSystem->PlaySound();
  }
}

void SceneBuilder::PlayAndStopSnowFall() {
  const Ref<core::InteractiveSystem> hub = sceneDelegate.iSystem;
  if (!hub || !snowFall) return;
  snowfalling = Node::Create("snowfalling");
  const Rect extent = hub->Extent();
  const float z = hub->Camera->GetNode().Position().z + kSnowDepth;
  const int last = static_cast<int>(std::nearbyint(extent.Width() / kSnowEmitterWidth));  // halves go to the even
  for (int i = 0; i <= last; ++i) {
    const float x = extent.min.x + (static_cast<float>(i) + 0.5F) * kSnowEmitterWidth;
    snowFall.Instantiate({.parent = snowfalling, .position = Vec3(x, extent.max.y, z), .rotation = Euler({180, 0, 0})});
  }
}

void SceneBuilder::OnClick_snowfall() {
  if (play && !snowfalling) return;
  play = !play;
  if (snowfalling) snowfalling->SetActive(play);
}

}  // namespace lumo::shell
