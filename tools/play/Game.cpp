/*
 * Drives the engine frame by frame without a window and builds loading, waiting and restarting on
 * top of that. Game time passes only in Step, so the limits of the waits are counted in frames and
 * do not depend on the machine's speed. Restart puts a new engine in place of the old one and
 * leaves it without a scene, so Launch or Open has to follow, as Relaunch does.
 */
#include "play/Game.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Scene.h"
#include "engine/system/Settings.h"
#include "platform/dialogs/ConsentDialog.h"
#include "play/Town.h"
#include "shell/GameManager_2.h"
#include "shell/GameSceneDataScriptable.h"
#include "shell/SceneBuilder.h"
#include "shell/screens/SplashScreen.h"
#include "shell/storage/StorageManager.h"

namespace lumo::play {

namespace {

constexpr float kLongestLoad = 60;       // seconds of game time, an advertisement included
constexpr float kLongestRestore = 0.1F;  // seconds for each saved thing, twice what a frame for each would take
constexpr double kRelaunchSeconds = 5;   // from closing the game to its next start
constexpr int kDeepestCount = 64;

/// The records in a room's saved file, those inside holders included.
int CountRecords(const Json& value, int depth = 0) {
  if (depth > kDeepestCount) return 0;
  // For example, {"guid": "a", "held": [{"guid": "b"}]} counts 1 for the outer object and 1 for
  // the one in the list, so 2.
  int count = value.Has("guid") ? 1 : 0;
  for (const Json& item : value.Items()) count += CountRecords(item, depth + 1);
  for (const auto& [key, member] : value.Members()) count += CountRecords(member, depth + 1);
  return count;
}

}  // namespace

// The parameter has been moved from once the member is built, hence this->environment for the
// rest. This relies on environment being declared before engine and launchedAt.
Game::Game(Environment environment)
    : environment(std::move(environment)), engine(this->environment), launchedAt(this->environment.launchTime) {}

void Game::Launch() {
  // Without an opened scene, a later Relaunch starts from the first scene again.
  openedScene.clear();
  engine->Launch();
  Step();
}

void Game::Open(const std::string& sceneId) {
  if (!SceneExists(sceneId)) throw PlayError("there is no scene " + sceneId);
  if (!shell::SceneBuilder::Instance()) SkipToHome();
  WaitForScene();
  shell::GameManager_2& manager = shell::GameManager_2::Instance();
  // Done before the load, so that Back leads from the scene to the level selection of an island
  // that lists it.
  for (const shell::SceneNamesWithIsland& island : manager.GameSceneData().scenesData) {
    const bool isListed = std::ranges::count(island.sceneName, sceneId, &shell::SceneNameEntry::sceneName) > 0;
    if (isListed) manager.ChangeStack(island.levelSelectScene);
  }
  shell::GameManager_2::LoadScene(sceneId, ConfigurationFor(sceneId));
  WaitForScene();
  // Set only after the load has succeeded; when the wait throws, Relaunch still goes to the scene
  // opened before.
  openedScene = sceneId;
}

void Game::SkipToHome() {
  Service<Settings>().SetInt(platform::ConsentDialog::CONSENT_AGREEMENT, 1);
  if (const auto splash = FindOfType<shell::SplashScreen>()) splash->GetNode().Destroy();
  SwitchToScene(SceneNameAt(1));
  Step(2);
}

void Game::Restart(bool orderly) {
  // Equal times mean that nobody has set another launch time since this run began. If the old
  // run's clock stands at 18:01:00, the next one starts at 18:01:05. An environment without a
  // launch time stays without one.
  if (environment.launchTime && environment.launchTime == launchedAt) environment.launchTime = Now() + kRelaunchSeconds;
  if (orderly) engine->Close();
  if (orderly && observer) observer->AfterClose();
  // Gathered after closing, so that errors from the closing itself are kept, and before the new
  // engine can add its own.
  CollectErrors();
  engine.emplace(environment);
  launchedAt = environment.launchTime;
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
  // The condition is tested before each step and once more after the last, so one that already
  // holds costs no frame.
  for (int framesLeft = Seconds(maxSeconds).frames; !condition(); --framesLeft) {
    if (framesLeft == 0) throw PlayError(fmt::format("waited {} s in vain for {}", maxSeconds, what));
    Step();
  }
}

void Game::WaitForScene() {
  const auto isAtRest = [] { return shell::SceneBuilder::Instance() && shell::SceneBuilder::Instance()->IsAtRest(); };
  for (int frames = 0; !isAtRest(); ++frames) {
    // What the room brings back is known only once its hub has begun, so the limit is looked at anew each time.
    const float allowance = LoadAllowance();
    // Compared with the frames since the wait began, so an allowance that grows midway extends the
    // wait and does not start it afresh.
    if (frames >= Seconds(allowance).frames) {
      throw PlayError(fmt::format("waited {} s in vain for the scene to load", allowance));
    }
    Step();
  }
}

float Game::LoadAllowance() {
  const auto builder = shell::SceneBuilder::Instance();
  const Ref<core::InteractiveSystem> hub = builder ? builder->GetInteractiveSystem() : nullptr;
  if (hub && hub == countedRoom) return countedAllowance;
  // This answer is not remembered, so a call made once the hub is restoring can still count the
  // records.
  if (!hub || !hub->IsRestoring() || hub->sceneId.empty()) return kLongestLoad;
  countedRoom = hub;
  const Json saved = Json::Parse(shell::StorageManager::ReadNow(hub->sceneId + ".json", "{}")).value_or(Json());
  // A save with 50 records allows 60 + 50 * 0.1 = 65 seconds. One that cannot be parsed counts as
  // having none.
  countedAllowance = kLongestLoad + kLongestRestore * static_cast<float>(CountRecords(saved));
  return countedAllowance;
}

void Game::CollectErrors() { std::ranges::move(lumo::TakeErrors(), std::back_inserter(errors)); }

std::vector<std::string> Game::TakeErrors() {
  CollectErrors();
  return std::exchange(errors, {});
}

}  // namespace lumo::play
