/*
 * Keeps one manager alive across scenes, which owns the scene history, the back button, the sound
 * switch and the start of the plugin manager. LoadScene() records a scene in the history and hands
 * it to SceneBuilder; going back pops the history and loads what is then on top. Stepping between
 * rooms leaves the history alone. Each frame OnUpdate() reads the back key and decides which of
 * the shared buttons are visible.
 */
#include "shell/GameManager_2.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Define.h"
#include "engine/system/Settings.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/PluginManager.h"
#include "platform/PluginResources.h"
#include "platform/ads/AdManager.h"
#include "platform/dialogs/ConsentDialog.h"
#include "shell/GameSceneDataScriptable.h"
#include "shell/SceneBuilder.h"
#include "shell/assets/CustomAssetManager.h"
#include "shell/screens/GameUpdateScreen.h"
#include "shell/screens/ScreenManager.h"

namespace lumo::shell {
namespace {

constexpr std::string_view GLOBAL_VOLUME_KEY = "Global_volume";
constexpr std::string_view COUNT = "COUNT";
constexpr int kDefaultCount = 5;
constexpr std::string_view kHomeScene = "HomeScreen";
constexpr Vec2 kSoundPackOffset{-1.02F, -0.92F};  // from the top right corner, away from home

// In these scenes the shared sound button stays hidden.
bool HasSoundButtonOfItsOwn(std::string_view scene) {
  return scene == "IntroVideo" || scene == "SplashScreenWithVideo" || scene == kHomeScene;
}

}  // namespace

LUMO_DEFINE(GameManager_2);
LUMO_DEFINE(GM_Delegate);
LUMO_DEFINE(SceneObjectConnection);

GameManager_2& GameManager_2::Instance() {
  // Relies on OnCreate() registering the new object during Instantiate(), as the next line already
  // dereferences it.
  if (!InstanceOf<GameManager_2>()) Template<GameManager_2>("screens/GameManager").Instantiate();
  return *InstanceOf<GameManager_2>();
}

void GameManager_2::OnCreate() {
  // A second manager, such as one placed in a scene, removes itself here. Returning before
  // anything else keeps it from raising the start count or setting up the plugins again.
  if (InstanceOf<GameManager_2>()) {
    GetNode().SetActive(false);
    GetNode().Destroy();
    return;
  }
  InstanceOf<GameManager_2>() = this;
  KeepAcrossScenes(GetNode());
  CustomAssetManager::RemoveUnusedGarments();

  pluginManager->Init(*this, *pluginManager->Get<platform::PluginResources>());
  // Counts the starts from a default of 5, so the first one stores 6.
  SetCount(Count() + 1);
  if (!platform::ConsentDialog::IsConsentAgreed()) UpdateConsent();

  historyS.Push(ActiveScene().Name());
  rectTransform = SoundPack->Get<Anchor>();
  // Remembered before anything moves the button, because UpdateSoundPackPosition() puts it back
  // here.
  initialSoundPackOffset = rectTransform->Offset();
  ShowBackButton(false);
  Service<Audio>().volume = static_cast<float>(GlobalVolume());
  ToggleSoundButton();
  if (screenManager) screenManager->Init(GetNode().GetInChildren<Canvas>()->GetNode());
}

void GameManager_2::OnStart() {
  nextInterstitialTime = Now() + interstitialInterval;
  if (GameUpdateScreen::IsReadyToReset()) {
    ScreenManager::SetScreen(ScreenManager::LoadScreen("GameUpdate").As<GameUpdateScreen>());
  }
}

void GameManager_2::OnUpdate() {
  if (Service<Input>().BackPressed()) OnBack();
  ShowGlobalVolumeButton(!HasSoundButtonOfItsOwn(ActiveScene().Name()) && !ScreenManager::CurrentScreen());
  if (screenManager) screenManager->UIUpdate();
  // Shown when there is an earlier scene or an open screen to leave, but not during loading, when
  // OnBack() would ignore the press anyway.
  ShowBackButton(!SceneBuilder::IsSceneLoading() && (HistoryCount() > 1 || ScreenManager::CurrentScreen()));
}

GameSceneDataScriptable& GameManager_2::GameSceneData() const { return *gameSceneData; }

// Scenes

void GameManager_2::LoadScene(const std::string& sceneName, Json configData) {
  if (!SceneBuilder::CanLoad(sceneName)) return;
  GameManager_2& manager = Instance();
  if (configData.IsNull()) configData = Json::Object();
  // Only a configuration with a scene id moves the starting point for stepping; menus and the like
  // leave the last room in place.
  if (configData.Has("sceneId")) {
    manager.currentSceneID = SceneConfigHelper::GetSceneIDName(configData);
    manager.currentSceneName = sceneName;
  }
  // A scene already on top is not pushed again. ReturnToPreviousScene() depends on this: it loads
  // the top entry, and a second copy would make the next press of back lead to the same scene.
  if (manager.historyS.Peek().sceneName != sceneName) manager.historyS.Push(sceneName, configData);
  SceneBuilder::Instance()->LoadScene(sceneName, configData);
}

void GameManager_2::LoadNextGameScene() { Instance().StepThroughGameScenes(true); }

void GameManager_2::LoadPreviousGameScene() { Instance().StepThroughGameScenes(false); }

void GameManager_2::StepThroughGameScenes(bool forward) {
  const GameSceneDataScriptable& tables = GameSceneData();
  shell::GameSceneData room{.sceneID = currentSceneID, .sceneName = currentSceneName};
  // Skips rooms whose scene does not exist, trying at most as many times as the table has rows, so
  // a table without a usable room cannot loop forever. If the room after A is missing, the next
  // try starts from that room and reaches the one behind it.
  for (std::size_t tried = 0; tried < tables.gameScenesData.size(); ++tried) {
    room = forward ? tables.GetNextGameSceneData(room.sceneID, room.sceneName)
                   : tables.GetPreviousGameSceneData(room.sceneID, room.sceneName);
    if (SceneExists(room.sceneName)) break;
  }
  if (!SceneBuilder::CanLoad(room.sceneName)) return;
  currentSceneID = room.sceneID;
  currentSceneName = room.sceneName;
  Json config = SceneConfigHelper::ForRoom(room.islandName, room.sceneID);
  // Goes to SceneBuilder directly, not through LoadScene(), so the rooms stepped through do not
  // enter the history and one press of back leaves them all.
  SceneBuilder::Instance()->LoadScene(room.sceneName, config.Set("createMode", false));
}

// Rebuilds the history as home, then level selection, without loading anything. It suits a room
// entered from elsewhere: once that room is pushed on top, back leads to its level selection and
// then home.
void GameManager_2::ChangeStack(const std::string& levelSelectScene) {
  historyS = {};
  historyS.Push(GameSceneData().homeSceneName);
  historyS.Push(levelSelectScene);
}

// Back

void GameManager_2::OnBack() {
  // The order decides who gets the press: platform dialogs first, then a scene being loaded, which
  // swallows it, then the open screen, and after those the scene's own interactive system. The
  // first to take it ends the call.
  if (platform::UIManager::OnBack() || SceneBuilder::IsSceneLoading() || ScreenManager::OnBack()) return;
  if (const Ref<core::InteractiveSystem> hub = FindOfType<core::InteractiveSystem>(); hub && hub->OnBackButton())
    return;

  if (HistoryCount() > 1) {
    ReturnToPreviousScene();
  } else if (ActiveScene().Name() == kHomeScene) {
    Start(RequestInterstitialAd([this] { ShowExitDialog(); }));
  }
  rectTransform = HistoryCount() > 1 ? updatedRecttransform : initialRectTransform;
}

void GameManager_2::ReturnToPreviousScene() {
  // Needs at least two entries, which OnBack() checks; with one, nothing would be left to peek at.
  historyS.Pop();
  SceneStack::Entry previous = historyS.Peek();
  LoadScene(previous.sceneName, previous.config.Set("showInterstitial", true));
}

Routine GameManager_2::RequestInterstitialAd(std::function<void()> action) {
  Ref<platform::InterstitialAdDelegate> ad;
  const Ref<platform::AdManager> ads = pluginManager->adManager;
  if (Now() <= nextInterstitialTime || !ads || !ads->ShowInterstitialAd(ad)) co_return;
  nextInterstitialTime = Now() + interstitialInterval;
  co_await WaitWhile([ad] { return ad->IsShowing(); });
  action();
}

void GameManager_2::ShowExitDialog() {
  using platform::Localized;
  pluginManager->UI.showDialog("Lumo", Localized("exit_message", "Do you want to exit?"),
                               {Localized("yes", "Yes"), Localized("no", "No")}, [](int button) {
                                 if (button == 0) Quit();
                               });
}

void GameManager_2::UpdateConsent() { pluginManager->UI.showConsentDialog(); }

// Buttons and settings

void GameManager_2::ShowBackButton(bool show) {
  // Looks the manager up without Instance(), which would create one; before it exists the call
  // does nothing.
  const Ref<GameManager_2> manager = InstanceOf<GameManager_2>();
  if (manager && manager->backButton) manager->backButton->SetActive(show);
}

void GameManager_2::ShowGlobalVolumeButton(bool show) {
  const Ref<GameManager_2> manager = InstanceOf<GameManager_2>();
  if (manager && manager->SoundPack) manager->SoundPack->SetActive(show);
}

// Reads any stored value other than 0 as 1, and sound is on until a choice is saved.
int GameManager_2::GlobalVolume() { return Service<Settings>().GetInt(GLOBAL_VOLUME_KEY, 1) == 0 ? 0 : 1; }

void GameManager_2::SetGlobalVolume(int volume) {
  Service<Settings>().SetInt(GLOBAL_VOLUME_KEY, volume);
  UpdateSoundPackPosition();
}

void GameManager_2::ToggleGlobalVolume() {
  SetGlobalVolume(GlobalVolume() == 0 ? 1 : 0);
  // SetGlobalVolume() only stores the value and moves the button, so the audio, the saved file and
  // the two icons are brought in line here.
  Service<Audio>().volume = static_cast<float>(GlobalVolume());
  Service<Settings>().Save();
  ToggleSoundButton();
}

void GameManager_2::ToggleSoundButton() {
  GlobalVolumeButtonON->SetActive(GlobalVolume() != 0);
  GlobalVolumeButtonOFF->SetActive(GlobalVolume() == 0);
}

void GameManager_2::UpdateSoundPackPosition() {
  rectTransform->to = Vec2(1);
  // With fewer than two history entries the button sits at its original place, otherwise at the
  // fixed offset from the top right corner.
  rectTransform->SetOffset(HistoryCount() < 2 ? initialSoundPackOffset : kSoundPackOffset);
}

int GameManager_2::Count() { return Service<Settings>().GetInt(COUNT, kDefaultCount); }

void GameManager_2::SetCount(int count) {
  Service<Settings>().SetInt(COUNT, count);
  Service<Settings>().Save();
}

void GM_Delegate::Play() { GameManager_2::LoadScene("SelectionScreen"); }

void SceneObjectConnection::OnCreate() { KeepAcrossScenes(GetNode()); }

}  // namespace lumo::shell
