#include "play/Game.h"

#include "engine/scene/Scene.h"
#include "engine/system/Settings.h"
#include "platform/dialogs/ConsentDialog.h"
#include "play/Town.h"
#include "shell/GameManager_2.h"
#include "shell/GameSceneDataScriptable.h"
#include "shell/SceneBuilder.h"
#include "shell/screens/SplashScreen.h"

namespace lumo::play {

Game::Game(Environment environment) : environment(std::move(environment)), engine(this->environment) {}

void Game::Launch() {
  openedScene.clear();
  engine->Launch();
  Step();
}

void Game::Open(const std::string& sceneId) {
  if (!SceneExists(sceneId)) throw PlayError("there is no scene " + sceneId);
  if (!shell::SceneBuilder::Instance()) SkipToHome();
  WaitForScene();
  shell::GameManager_2& manager = shell::GameManager_2::Instance();
  for (const shell::SceneNamesWithIsland& island : manager.GameSceneData().scenesData) {
    const bool isListed = std::ranges::count(island.sceneName, sceneId, &shell::SceneNameEntry::sceneName) > 0;
    if (isListed) manager.ChangeStack(island.levelSelectScene);
  }
  shell::GameManager_2::LoadScene(sceneId, ConfigurationFor(sceneId));
  WaitForScene();
  openedScene = sceneId;
}

void Game::SkipToHome() {
  Service<Settings>().SetInt(platform::ConsentDialog::CONSENT_AGREEMENT, 1);
  if (const auto splash = FindOfType<shell::SplashScreen>()) splash->GetNode().Destroy();
  SwitchToScene(SceneNameAt(1));
  Step(2);
}

void Game::Restart(bool orderly) {
  if (orderly) engine->Close();
  if (orderly && observer) observer->AfterClose();
  CollectErrors();
  engine.emplace(environment);
}

void Game::Relaunch() {
  Restart();
  if (openedScene.empty()) {
    Launch();
  } else {
    Open(std::string(openedScene));
  }
}

void Game::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame, ++stepsTaken) {
    engine->Step([this] {
      if (draw) draw();
      if (observer) observer->OnFrame();
    });
  }
}

void Game::Wait(float seconds) { Step(Seconds(seconds).frames); }

void Game::WaitUntil(const std::function<bool()>& condition, const std::string& what, float maxSeconds) {
  for (int framesLeft = Seconds(maxSeconds).frames; !condition(); --framesLeft) {
    if (framesLeft == 0) throw PlayError(fmt::format("waited {} s in vain for {}", maxSeconds, what));
    Step();
  }
}

void Game::WaitForScene() {
  const auto isAtRest = [] { return shell::SceneBuilder::Instance() && shell::SceneBuilder::Instance()->IsAtRest(); };
  WaitUntil(isAtRest, "the scene to load");
}

void Game::CollectErrors() { std::ranges::move(lumo::TakeErrors(), std::back_inserter(errors)); }

std::vector<std::string> Game::TakeErrors() {
  CollectErrors();
  return std::exchange(errors, {});
}

}  // namespace lumo::play
