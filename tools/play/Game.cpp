#include "play/Game.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Scene.h"
#include "play/Room.h"
#include "play/Town.h"

namespace lumo::play {

Game::Game(Environment environment) : environment(std::move(environment)), engine(this->environment) {}

void Game::Launch() {
  openedScene.clear();
  engine->Launch();
  Step();
}

void Game::Open(const std::string& sceneId) {
  if (!SceneExists(sceneId)) throw PlayError("there is no scene " + sceneId);
  const auto finish = [this](Component& owner, Routine routine) {
    const RoutineHandle handle = owner.Start(std::move(routine));
    WaitUntil([&] { return !handle; }, "the scene to change");
  };
  if (const auto hub = Room::FindHub()) finish(*hub, hub->OnSceneUnload());
  SwitchToScene(sceneId);
  Step();
  if (const auto hub = Room::FindHub()) finish(*hub, hub->OnSceneLoaded(ConfigurationFor(sceneId)));
  Wait(1);
  openedScene = sceneId;
}

void Game::Restart(bool orderly) {
  if (orderly) engine->Close();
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
  for (int frame = 0; frame < frames; ++frame) engine->Step(draw);
}

void Game::Wait(float seconds) { Step(Seconds(seconds).frames); }

void Game::WaitUntil(const std::function<bool()>& condition, const std::string& what, float maxSeconds) {
  for (int framesLeft = Seconds(maxSeconds).frames; !condition(); --framesLeft) {
    if (framesLeft == 0) throw PlayError(fmt::format("waited {} s in vain for {}", maxSeconds, what));
    Step();
  }
}

void Game::WaitForScene() {
  WaitUntil([] { return !Room::FindHub() || !Room::FindHub()->IsRestoring(); }, "the scene to load");
}

void Game::CollectErrors() { std::ranges::move(lumo::TakeErrors(), std::back_inserter(errors)); }

std::vector<std::string> Game::TakeErrors() {
  CollectErrors();
  return std::exchange(errors, {});
}

}  // namespace lumo::play
